#pragma once
// A hunting target (a pinata or a cactus). Hit by the car or by a loose part of it, it counts once:
// a pinata adds 100 points with a sound and confetti, a cactus takes 100 away (when there are any) and
// explodes; either breaks into its parts, leaves the minimap and its free-roam list, and is destroyed
// 3.5 s later. A target that leaves a trigger volume is removed at once, and every target goes when
// the hunt ends.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine {
class Rigidbody;
}

namespace QuavGame::Ultilities {

class HutingObjectMode : public engine::Behaviour {
public:
    static constexpr int kPinataPoints = 100;
    static constexpr float kBrokenLife = 3.5f;

    std::vector<engine::Ref<engine::GameObject>> parts;
    bool isPinatas = true;
    engine::Ref<engine::Rigidbody> bodyRb;
    bool isHit = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The car's own layer, or one of its loose parts.
    static bool Counts(const engine::GameObject& other);
    void Hit(const engine::Collider& other);
    void BreakIntoParts();
    void LeaveList();

    engine::EventHandle destroyHandle_ = 0;
};

}  // namespace QuavGame::Ultilities
