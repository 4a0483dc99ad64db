#pragma once
// The two values of a jump, in 2D and 3D.
#include "platform/math/vector3.h"

namespace Base {

struct JumpData {
    float gravity = 0;
    float initialVelocity = 0;
};

struct JumpData3D {
    engine::Vector3 gravity;
    engine::Vector3 initialVelocity;
};

}  // namespace Base
