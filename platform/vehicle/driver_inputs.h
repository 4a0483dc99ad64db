#pragma once
// One step's worth of a driver's controls.
namespace engine::vehicle {

struct DriverInputs {
    float throttle = 0;   // 0..1
    float brake = 0;      // 0..1; held at a standstill it selects reverse
    float steer = 0;      // -1 (left) .. 1 (right)
    float handbrake = 0;  // 0..1
    float nitro = 0;      // 0..1

    bool operator==(const DriverInputs&) const = default;
};

}  // namespace engine::vehicle
