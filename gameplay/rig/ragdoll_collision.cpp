#include "gameplay/rig/ragdoll_collision.h"

#include "foundation/core/ultilities.h"
#include "gameplay/rig/ragdoll_helper.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/core/game_object.h"

namespace QuavGame::Ultilities {

void RagdollCollision::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (!other || !(LayerNames::IsOn(*other, LayerNames::Vehicle) || LayerNames::IsOn(*other, LayerNames::DetachPart)))
        return;
    if (RagdollHelper* figure = Ultilities::GetTopmostParentComponent<RagdollHelper>(transform())) figure->BreakJoint();
}

}  // namespace QuavGame::Ultilities
