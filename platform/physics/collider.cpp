#include "platform/physics/collider.h"

#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (!registered_) return;
    if (Engine* engine = Engine::Current())
        if (PhysicsWorld* world = engine->FindService<PhysicsWorld>()) world->Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
    if (registered_) PhysicsWorld::Get().Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    if (!registered_) return;
    attach_dirty_ = true;
    PhysicsWorld::Get().MarkDirty();
}

void Collider::MarkShapeChanged() {
    shape_dirty_ = true;
    if (registered_) PhysicsWorld::Get().MarkDirty();
}

Rigidbody* Collider::FindOwnerBody() const {
    for (Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        if (body && body->simulated() && !body->IsDestroying()) return body;
    }
    return nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (registered_ && !attach_dirty_) return body_;
    return FindOwnerBody();
}

Vector3 Collider::FramePosition() const { return transform().TransformPoint(center()); }

Vector3 Collider::ScaleNow() const { return Abs(transform().lossyScale()); }

Bounds Collider::bounds() const {
    const Transform& t = transform();
    const Bounds local = LocalBounds(Abs(t.lossyScale()));
    const Quaternion rotation = t.rotation();
    // Extents of the turned box: each world axis gathers the absolute projections of the local ones.
    const Vector3 ax = rotation * Vector3::right(), ay = rotation * Vector3::up(), az = rotation * Vector3::forward();
    const Vector3 e = local.extents;
    const Vector3 extents{std::fabs(ax.x) * e.x + std::fabs(ay.x) * e.y + std::fabs(az.x) * e.z,
                          std::fabs(ax.y) * e.x + std::fabs(ay.y) * e.y + std::fabs(az.y) * e.z,
                          std::fabs(ax.z) * e.x + std::fabs(ay.z) * e.y + std::fabs(az.z) * e.z};
    return Bounds(FramePosition() + rotation * local.center, extents * 2);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const Vector3 origin = FramePosition();
    const Vector3 local = Quaternion::Inverse(rotation) * (position - origin);
    return origin + rotation * ClosestPointLocal(local, Abs(t.lossyScale()));
}

}  // namespace engine
