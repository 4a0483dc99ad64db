#pragma once
// One input-driven axis of a free-look rig: each frame its value moves by the named input axis
// (read through AxisProvider) times maxSpeed per second, then wraps or clamps into its range.
#include <string>

namespace engine {

struct AxisState {
    float value = 0;
    float maxSpeed = 300;  // value units per second at an input of 1
    float minValue = -180;
    float maxValue = 180;
    bool wrap = true;      // past one end comes back at the other (an angle); else clamped
    std::string inputAxisName;
    bool invertInput = false;
    float inputAxisValue = 0;  // the input read by the last update

    // Reads the input and moves the value; true when the input was not 0.
    bool Update(float deltaTime);
    // Brings the value back into its range.
    void Validate();
};

// Brings an axis back to a target value after a spell without input.
struct AxisRecentering {
    bool enabled = false;
    float waitTime = 1;         // seconds without input before recentring starts
    float recenteringTime = 2;  // about how long the move to the target takes
};

}  // namespace engine
