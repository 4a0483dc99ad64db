#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
constexpr float kMinimumMass = 1e-7f;

PhysicsWorld* CurrentWorld() {
    Engine* engine = Engine::Current();
    return engine ? engine->FindService<PhysicsWorld>() : nullptr;
}
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (body_)
        if (PhysicsWorld* world = CurrentWorld()) world->Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() {
    if (body_) PhysicsWorld::Get().Remove(*this);
}

// --- settings ---

void Rigidbody::SetMass(float mass) {
    if (!(mass >= kMinimumMass)) {
        Log::Warning(gameObject().name() + ": mass " + std::to_string(mass) + " is too small; using " +
                     std::to_string(kMinimumMass));
        mass = kMinimumMass;
    }
    mass_ = mass;
    if (body_) ApplyMassProperties();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (body_) ApplyDamping();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angular_drag_ = std::max(0.0f, angularDrag);
    if (body_) ApplyDamping();
}

void Rigidbody::SetCenterOfMass(const Vector3& localCenter) {
    center_of_mass_ = localCenter;
    center_of_mass_set_ = true;
    if (body_) {
        shape_dirty_ = true;
        PhysicsWorld::Get().MarkDirty();
    }
}

void Rigidbody::ResetCenterOfMass() {
    center_of_mass_set_ = false;
    if (body_) {
        shape_dirty_ = true;
        PhysicsWorld::Get().MarkDirty();
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (body_) return FromBt(body_->getCenterOfMassPosition());
    return transform().TransformPoint(center_of_mass_);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (body_) PhysicsWorld::Get().RefreshBodyKind(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    use_gravity_ = useGravity;
    if (body_) ApplyGravity();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (body_) ApplyFactors();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collision_detection_ = mode;
    if (body_) ApplyContinuousDetection();
}

void Rigidbody::ApplyMassProperties() {
    if (kinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = body_->getCollisionShape();
        if (shape && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) {
            shape->calculateLocalInertia(mass_, inertia);
        } else {
            // No colliders: a ball of half a metre, so the body can still turn.
            const btScalar solidBall = btScalar(0.4) * mass_ * btScalar(0.25);
            inertia.setValue(solidBall, solidBall, solidBall);
        }
        body_->setMassProps(mass_, inertia);
    }
    body_->updateInertiaTensor();
    ApplyFactors();
}

void Rigidbody::ApplyDamping() {
    // Drag d removes the fraction d·dt/(1 + d·dt) of the velocity per step; Bullet damps by
    // (1 - damping)^dt, so pick the damping that gives the same factor at the fixed step.
    const float dt = Engine::Get().clock().fixed_delta;
    auto damping = [dt](float drag) {
        if (drag <= 0 || dt <= 0) return 0.0f;
        return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
    };
    body_->setDamping(damping(drag_), damping(angular_drag_));
}

void Rigidbody::ApplyFactors() {
    auto factor = [this](RigidbodyConstraints flag) { return HasFlag(constraints_, flag) ? 0.0f : 1.0f; };
    const btVector3 linear(factor(RigidbodyConstraints::FreezePositionX), factor(RigidbodyConstraints::FreezePositionY),
                           factor(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(factor(RigidbodyConstraints::FreezeRotationX), factor(RigidbodyConstraints::FreezeRotationY),
                            factor(RigidbodyConstraints::FreezeRotationZ));
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    // A frozen axis holds the body still along it: the motion it had there stops too (the factors
    // alone only keep forces from changing it, so a moving body would glide on through colliders).
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);
}

void Rigidbody::ApplyGravity() {
    if (use_gravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(PhysicsWorld::Get().gravity()));
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::ApplyContinuousDetection() {
    if (collision_detection_ == CollisionDetectionMode::Discrete) {
        body_->setCcdMotionThreshold(0);
        return;
    }
    // Sweep a ball that fits inside the shape whenever the body moves more than that ball's radius in
    // one step.
    btVector3 low, high;
    body_->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * btScalar(0.5);
    const btScalar radius = std::max(btScalar(0.01), std::min({half.x(), half.y(), half.z()}) * btScalar(0.9));
    body_->setCcdMotionThreshold(radius);
    body_->setCcdSweptSphereRadius(radius);
}

// --- pose and velocity ---

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : pending_velocity_; }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!body_) {
        pending_velocity_ = velocity;
        return;
    }
    body_->setLinearVelocity(ToBt(velocity));
    Activate();
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : pending_angular_velocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!body_) {
        pending_angular_velocity_ = angularVelocity;
        return;
    }
    body_->setAngularVelocity(ToBt(angularVelocity));
    Activate();
}

Vector3 Rigidbody::position() const {
    if (!body_) return transform().position();
    const btTransform& frame = body_->getCenterOfMassTransform();
    return FromBt(frame.getOrigin() - frame.getBasis() * ToBt(applied_center_));
}

Quaternion Rigidbody::rotation() const {
    if (!body_) return transform().rotation();
    return FromBt(body_->getCenterOfMassTransform().getRotation());
}

void Rigidbody::SetPosition(const Vector3& position) {
    const Quaternion current = rotation();
    transform().SetPosition(position);
    if (!body_) return;
    Place(position, current, true);
    pose_version_ = transform().WorldVersion();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    const Vector3 current = position();
    transform().SetRotation(rotation);
    if (!body_) return;
    Place(current, rotation.Normalized(), true);
    pose_version_ = transform().WorldVersion();
}

void Rigidbody::Place(const Vector3& position, const Quaternion& rotation, bool teleport) {
    const btQuaternion q = ToBt(rotation);
    const btTransform frame(q, ToBt(position) + btTransform(q) * ToBt(applied_center_));
    if (kinematic_ && !teleport) {
        body_->setWorldTransform(frame);
    } else {
        body_->setCenterOfMassTransform(frame);
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    if (body_->getBroadphaseHandle()) world.bt_->world.updateSingleAabb(body_.get());
    world.PlaceAttachedTriggers(*this);
    Activate();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!body_) return {};
    return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
    return GetPointVelocity(transform().TransformPoint(localPoint));
}

// --- forces ---

void Rigidbody::Activate() {
    if (body_) body_->activate(true);
}

Vector3 Rigidbody::WorldInertiaTimes(const Vector3& v) const {
    const btMatrix3x3& basis = body_->getCenterOfMassTransform().getBasis();
    const btVector3 local = basis.transpose() * ToBt(v);
    return FromBt(basis * (local * body_->getLocalInertia()));
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!body_ || kinematic_) return;
    Activate();
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: body_->applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: body_->applyCentralImpulse(ToBt(force * mass_)); break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!body_ || kinematic_) return;
    Activate();
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(ToBt(torque)); break;
        case ForceMode::Acceleration: body_->applyTorque(ToBt(WorldInertiaTimes(torque))); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(ToBt(torque)); break;
        case ForceMode::VelocityChange: body_->applyTorqueImpulse(ToBt(WorldInertiaTimes(torque))); break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!body_ || kinematic_) return;
    Activate();
    const btVector3 arm = ToBt(position) - body_->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body_->applyForce(ToBt(force), arm); break;
        case ForceMode::Acceleration: body_->applyForce(ToBt(force * mass_), arm); break;
        case ForceMode::Impulse: body_->applyImpulse(ToBt(force), arm); break;
        case ForceMode::VelocityChange: body_->applyImpulse(ToBt(force * mass_), arm); break;
    }
}

Vector3 Rigidbody::NearestColliderPoint(const Vector3& position) const {
    if (solid_.empty()) return worldCenterOfMass();
    Vector3 best = solid_.front()->ClosestPoint(position);
    float bestDistance = (best - position).SqrMagnitude();
    for (size_t i = 1; i < solid_.size(); ++i) {
        const Vector3 point = solid_[i]->ClosestPoint(position);
        const float distance = (point - position).SqrMagnitude();
        if (distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!body_ || kinematic_) return;
    const Vector3 nearest = NearestColliderPoint(position);
    const float distance = Vector3::Distance(nearest, position);
    if (radius > 0 && distance > radius) return;
    const Vector3 origin = position - Vector3::up() * upwardsModifier;
    Vector3 direction = (nearest - origin).Normalized();
    if (direction == Vector3::zero()) direction = Vector3::up();
    const float strength = radius > 0 ? explosionForce * (1 - distance / radius) : explosionForce;
    AddForceAtPosition(direction * strength, nearest, mode);
}

}  // namespace engine
