#include <cmath>

#include "foundation/core/ultilities.h"
#include "platform/math/math_constants.h"

namespace QuavGame::Ultilities {

float Ultilities::MaxAbs(std::span<const float> values) {
    float best = 0;
    bool any = false;
    for (float value : values) {
        if (!any || std::fabs(value) > std::fabs(best)) best = value;
        any = true;
    }
    return best;
}

float Ultilities::CalculateAngle(const engine::Quaternion& a, const engine::Quaternion& b) {
    const engine::Vector3 fa = a * engine::Vector3::forward();
    const engine::Vector3 fb = b * engine::Vector3::forward();
    constexpr float kDegrees = static_cast<float>(engine::kDegreesPerRadian);
    float angle = std::atan2(fb.x, fb.z) * kDegrees - std::atan2(fa.x, fa.z) * kDegrees;
    angle = angle - 360.0f * std::floor(angle / 360.0f);
    angle = std::clamp(angle, 0.0f, 360.0f);
    return angle > 180.0f ? angle - 360.0f : angle;
}

float Ultilities::ChaseAngle(engine::Vector3 forward, engine::Vector3 targetDir, engine::Vector3 up) {
    const float side = engine::Vector3::Dot(up, engine::Vector3::Cross(forward, targetDir));
    return side > 0 ? 1.0f : (side < 0 ? -1.0f : 0.0f);
}

}  // namespace QuavGame::Ultilities
