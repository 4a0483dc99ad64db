#include "platform/tween/offset_curves.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math_constants.h"
#include "platform/math/quaternion.h"

namespace engine::detail {
namespace {

int CountPerSecond(int perSecond, float duration, int minimum) {
    const float count = static_cast<float>(std::max(perSecond, 0)) * std::max(duration, 0.0f);
    return std::max(minimum, static_cast<int>(count));
}

// Some unit axis at right angles to a unit direction.
Vector3 Perpendicular(Vector3 direction) {
    const Vector3 helper = std::fabs(direction.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::Cross(direction, helper).Normalized();
}

}  // namespace

PunchCurve::PunchCurve(Vector3 punch, float duration, int vibrato, float elasticity)
    : punch_(punch), swings_(CountPerSecond(vibrato, duration, 1)), elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

Vector3 PunchCurve::At(float t) const {
    if (!(t > 0) || t >= 1) return Vector3::zero();
    const float p = t * static_cast<float>(swings_);
    const int swing = std::min(static_cast<int>(p), swings_ - 1);
    const float within = p - static_cast<float>(swing);
    const float size = static_cast<float>(swings_ - swing) / static_cast<float>(swings_);
    const float side = swing % 2 == 0 ? 1.0f : -elasticity_;
    return punch_ * (side * size * std::sin(kPi * within));
}

ShakePath::ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut, Random& random) {
    const int count = CountPerSecond(vibrato, duration, 2);
    points_.reserve(static_cast<size_t>(count));
    Vector3 direction = random.OnUnitSphere();
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            // Roughly back the other way, turned by up to the randomness about some side axis.
            const Vector3 side =
                Quaternion::AngleAxis(random.Range(0.0f, 360.0f), direction) * Perpendicular(direction);
            direction = Quaternion::AngleAxis(random.Range(-randomness, randomness), side) * -direction;
        }
        const float fade = fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
        points_.push_back(Vector3::Scale(direction, strength) * fade);
    }
    points_.push_back(Vector3::zero());
}

Vector3 ShakePath::At(float t) const {
    if (!(t > 0)) return Vector3::zero();
    if (t >= 1) return points_.back();
    const float p = t * static_cast<float>(points_.size());
    const size_t segment = std::min(static_cast<size_t>(p), points_.size() - 1);
    const Vector3 from = segment == 0 ? Vector3::zero() : points_[segment - 1];
    return Vector3::LerpUnclamped(from, points_[segment], p - static_cast<float>(segment));
}

}  // namespace engine::detail
