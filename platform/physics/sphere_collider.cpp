#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/math/math_constants.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    return std::max(1e-4f, std::fabs(radius_) * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

Vector3 SphereCollider::ClosestPointLocal(const Vector3& point, const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    if (point.SqrMagnitude() <= r * r) return point;
    return point.Normalized() * r;
}

Bounds SphereCollider::LocalBounds(const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    return Bounds({}, Vector3{r, r, r} * 2);
}

float SphereCollider::Volume(const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    return 4.0f / 3.0f * kPi * r * r * r;
}

}  // namespace engine
