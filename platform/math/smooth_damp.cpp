#include "platform/math/mathf.h"

namespace engine::Mathf {

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float reachable = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = reachable + (change + temp) * decay;
    // Never overshoot the real target. The velocity there is zero: deriving it from the frame time
    // would divide by zero on a paused frame.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0;
    }
    return output;
}

}  // namespace engine::Mathf
