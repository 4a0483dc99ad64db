#pragma once
// On each body part of a ragdoll figure: a hit by a car or by a part broken off one makes the figure
// (the RagdollHelper on its topmost ancestor that has one) fall apart. Anything else that touches it
// is ignored.
#include "platform/core/behaviour.h"
#include "platform/physics/collision.h"

namespace QuavGame::Ultilities {

class RagdollCollision : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace QuavGame::Ultilities
