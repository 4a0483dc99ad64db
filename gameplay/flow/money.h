#pragma once
// A money pickup: the car's touch pays 10 and hides it; it comes back 8 s later, except in the
// tutorial, where each pickup pays once and counts towards the tutorial's total.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace QuavGame::Ultilities {

class Money : public engine::Behaviour {
public:
    static constexpr int kAmount = 10;
    static constexpr float kRearm = 8;  // game seconds

    engine::Ref<engine::GameObject> allParticles;
    engine::Ref<engine::BoxCollider> boxCollider;
    bool hasCollide = false;

    // The car has entered the pickup.
    void MoneyCollision();

private:
    void Arm(bool armed);
};

}  // namespace QuavGame::Ultilities
