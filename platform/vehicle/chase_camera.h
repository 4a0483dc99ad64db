#pragma once
// The camera that chases the player's car from behind and above, easing after it. While enabled it
// is the player's camera. Every frame it follows a car it raises chaseUpdated, where the game hangs
// its own per-frame camera work (the zoom triggers).
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine::vehicle {

class CarController;

class ChaseCamera : public Behaviour {
public:
    float distance = 6;        // behind the car
    float height = 2;          // above the car
    float lookAtHeight = 1;    // the point looked at, above the car's origin
    float followSharpness = 8; // how fast it catches up, per second
    // The car to follow; the active player car when empty.
    Ref<CarController> target;

    Event<ChaseCamera&, CarController&> chaseUpdated;

    CarController* followedCar() const;
    // Jumps straight to the chasing pose (after a spawn or a teleport).
    void SnapToTarget();

    // Lifecycle (public: the engine finds per-frame overrides by their access).
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Place(CarController& car, float blend);
};

}  // namespace engine::vehicle
