#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/math/math_constants.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    direction_ = direction;
    MarkShapeChanged();
}

Vector3 CapsuleCollider::Axis() const {
    switch (direction_) {
        case Direction::X: return Vector3::right();
        case Direction::Z: return Vector3::forward();
        default: return Vector3::up();
    }
}

CapsuleCollider::Scaled CapsuleCollider::ScaledSize(const Vector3& scale) const {
    const int axis = static_cast<int>(direction_);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    const float radius = std::max(1e-4f, std::fabs(radius_) * across);
    const float half_height = std::fabs(height_) * scale[axis] * 0.5f;
    return {radius, std::max(0.0f, half_height - radius)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) {
    const Scaled size = ScaledSize(scale);
    const float segment = size.halfSegment * 2;
    switch (direction_) {
        case Direction::X: return std::make_unique<btCapsuleShapeX>(size.radius, segment);
        case Direction::Z: return std::make_unique<btCapsuleShapeZ>(size.radius, segment);
        default: return std::make_unique<btCapsuleShape>(size.radius, segment);
    }
}

Vector3 CapsuleCollider::ClosestPointLocal(const Vector3& point, const Vector3& scale) const {
    const Scaled size = ScaledSize(scale);
    const Vector3 axis = Axis();
    const float along = std::clamp(Vector3::Dot(point, axis), -size.halfSegment, size.halfSegment);
    const Vector3 spine = axis * along;
    const Vector3 away = point - spine;
    if (away.SqrMagnitude() <= size.radius * size.radius) return point;
    return spine + away.Normalized() * size.radius;
}

Bounds CapsuleCollider::LocalBounds(const Vector3& scale) const {
    const Scaled size = ScaledSize(scale);
    const Vector3 r{size.radius, size.radius, size.radius};
    return Bounds({}, (r + Axis() * size.halfSegment) * 2);
}

float CapsuleCollider::Volume(const Vector3& scale) const {
    const Scaled size = ScaledSize(scale);
    const float r = size.radius;
    return kPi * r * r * (2 * size.halfSegment) + 4.0f / 3.0f * kPi * r * r * r;
}

}  // namespace engine
