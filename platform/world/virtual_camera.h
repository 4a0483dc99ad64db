#pragma once
// A virtual camera that sits at a fixed offset from its follow target (turned with the target's
// heading about the world's up) or, with no follow target, wherever its transform is; it aims at
// its look-at target, else its follow target, else keeps its own rotation. An optional noise
// component shakes the state it hands to the brain.
#include <memory>

#include "platform/math/vector3.h"
#include "platform/world/camera_noise.h"
#include "platform/world/virtual_camera_base.h"

namespace engine {

class VirtualCamera : public VirtualCameraBase {
public:
    // From the follow target, in the frame of its heading: (0, 2, -5) is above and behind it.
    Vector3 followOffset{0, 2, -5};

    // The noise component, or null when the camera has none.
    CameraNoise* noise() const { return noise_.get(); }
    // Adds the noise component (or returns the one there is).
    CameraNoise& AddNoise();

protected:
    void UpdateState(const Vector3& worldUp, float deltaTime, bool live) override;

private:
    std::unique_ptr<CameraNoise> noise_;
};

}  // namespace engine
