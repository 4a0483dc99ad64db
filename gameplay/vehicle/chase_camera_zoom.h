#pragma once
// The game's addition to the vehicle package's chase camera: while it chases the player's car it sends
// the car's camera settings the zoom triggers, with flags of its own. Zoom in above 50 km/h with every
// wheel down at a view of exactly 40; zoom out below that speed, or off the ground, at exactly 50;
// neither while the boost runs.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace engine::vehicle {
class CarController;
class ChaseCamera;
}  // namespace engine::vehicle

namespace QuavGame::Ultilities {

class ChaseCameraZoom : public engine::Behaviour {
public:
    static constexpr float kZoomSpeed = 50;  // km/h

    bool zoomedOut = false;
    bool zoomedIn = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChase(engine::vehicle::CarController& car);

    engine::Subscription chase_;
};

}  // namespace QuavGame::Ultilities
