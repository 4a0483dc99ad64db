#include "gameplay/props/collision_rigid.h"

#include "gameplay/types/physics_layer_names.h"
#include "platform/core/game_object.h"

namespace QuavGame::Ultilities {

void CollisionRigid::Awake() { body = GetComponent<engine::Rigidbody>(); }

void CollisionRigid::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (LayerNames::IsOn(*other, LayerNames::Vehicle)) {
        if (engine::Rigidbody* own = body.get()) own->SetIsKinematic(false);
    } else if (LayerNames::IsOn(*other, LayerNames::Road)) {
        gameObject().SetActive(false);
    }
}

}  // namespace QuavGame::Ultilities
