/*
 * Enabling this component destroys the whole game object it sits on.
 */
#include "ads/ingame/adverty_go.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

void AdvertyGO::OnEnable() { engine::Destroy(&gameObject()); }
