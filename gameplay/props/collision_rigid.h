#pragma once
// A prop that a car knocks over: it stands still (kinematic) until a car touches it, then falls; once
// it lands on the road it disappears.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace QuavGame::Ultilities {

class CollisionRigid : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> body;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace QuavGame::Ultilities
