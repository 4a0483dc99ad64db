#include "platform/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/bullet_math.h"

namespace engine {

namespace {
// Bullet rounds convex shapes by their margin; keep it well inside thin boxes.
constexpr float kMargin = 0.04f;
constexpr float kThinnest = 1e-4f;
}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeChanged();
}

Vector3 BoxCollider::HalfExtents(const Vector3& scale) const {
    const Vector3 s = Vector3::Scale(size_, scale) * 0.5f;
    return {std::max(std::fabs(s.x), kThinnest), std::max(std::fabs(s.y), kThinnest), std::max(std::fabs(s.z), kThinnest)};
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) {
    const Vector3 half = HalfExtents(scale);
    auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
    shape->setMargin(std::min(kMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

Vector3 BoxCollider::ClosestPointLocal(const Vector3& point, const Vector3& scale) const {
    const Vector3 half = HalfExtents(scale);
    return Vector3::Min(Vector3::Max(point, -half), half);
}

Bounds BoxCollider::LocalBounds(const Vector3& scale) const { return Bounds({}, HalfExtents(scale) * 2); }

float BoxCollider::Volume(const Vector3& scale) const {
    const Vector3 half = HalfExtents(scale);
    return 8 * half.x * half.y * half.z;
}

}  // namespace engine
