#include "platform/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Joint::Joint() = default;

Joint::~Joint() {
    if (!registered_) return;
    if (Engine* engine = Engine::Current())
        if (PhysicsWorld* world = engine->FindService<PhysicsWorld>()) world->Remove(*this);
}

void Joint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Joint::OnDisable() {
    if (registered_) PhysicsWorld::Get().Remove(*this);
}

void Joint::MarkChanged(bool placement) {
    if (placement) frames_known_ = false;
    dirty_ = true;
    if (registered_) PhysicsWorld::Get().MarkDirty();
}

Rigidbody* Joint::connectedBody() const { return connected_body_.get(); }

void Joint::SetConnectedBody(Rigidbody* body) {
    connected_body_ = body;
    has_connected_body_ = body != nullptr;
    MarkChanged(true);
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    MarkChanged(true);
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    MarkChanged(true);
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connected_anchor_ = anchor;
    MarkChanged(true);
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    auto_connected_anchor_ = automatic;
    MarkChanged(true);
}

void Joint::SetEnableCollision(bool enable) {
    enable_collision_ = enable;
    MarkChanged();
}

Vector3 Joint::secondaryAxis() const { return Vector3::up(); }

Vector3 Joint::currentForce() const {
    return constraint_ ? bullet::FromBt(feedback_->m_appliedForceBodyA) : Vector3::zero();
}

Vector3 Joint::currentTorque() const {
    return constraint_ ? bullet::FromBt(feedback_->m_appliedTorqueBodyA) : Vector3::zero();
}

}  // namespace engine
