#pragma once
// Where a wheel touches the ground, as it found it at the last physics step.
#include "platform/math/vector3.h"

namespace engine {
class Collider;
}

namespace engine::vehicle {

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;   // along the ground, where the tyre rolls
    Vector3 sidewaysDir;  // along the ground, to the tyre's right
    float force = 0;      // load on the tyre, newtons
    // How far the tyre slips: along it, the share of grip the drive or brakes ask for times the slip of
    // most grip (beyond that slip it spins or locks); across it, the slip angle in radians.
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;  // valid until the scene changes
};

}  // namespace engine::vehicle
