/*
 * Reads the layer of the entering object and discards it, so no state changes.
 */
#include "ui/buttons/check_tutorial.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace QuavGame::Ultilities {

void CheckTutorial::OnTriggerEnter(engine::Collider& other) { static_cast<void>(other.gameObject().layer()); }

}  // namespace QuavGame::Ultilities
