// Joints in the Bullet world: making their constraints, dropping them, and breaking them when a step
// loaded them past their limits.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Unit vector perpendicular to `axis`, as close to `hint` as possible.
Vector3 Perpendicular(const Vector3& axis, const Vector3& hint) {
    Vector3 p = Vector3::ProjectOnPlane(hint, axis).Normalized();
    if (p == Vector3::zero()) p = Vector3::ProjectOnPlane(Vector3::up(), axis).Normalized();
    if (p == Vector3::zero()) p = Vector3::ProjectOnPlane(Vector3::forward(), axis).Normalized();
    return p;
}

}  // namespace

void PhysicsWorld::Add(Joint& joint) {
    if (joint.registered_) return;
    joint.registered_ = true;
    joint.dirty_ = true;
    joints_.push_back(&joint);
    MarkDirty();
}

void PhysicsWorld::Remove(Joint& joint) {
    if (!joint.registered_) return;
    DropConstraint(joint);
    std::erase(joints_, &joint);
    joint.registered_ = false;
}

void PhysicsWorld::DropConstraint(Joint& joint) {
    if (!joint.constraint_) return;
    bt_->world.removeConstraint(joint.constraint_.get());
    if (joint.body_a_) std::erase(joint.body_a_->joints_, &joint);
    if (joint.body_b_) std::erase(joint.body_b_->joints_, &joint);
    joint.constraint_.reset();
    joint.body_a_ = joint.body_b_ = nullptr;
}

void PhysicsWorld::BuildJoint(Joint& joint) {
    joint.dirty_ = false;
    DropConstraint(joint);
    if (joint.broken_ || joint.IsDestroying()) return;
    Rigidbody* a = joint.GetComponent<Rigidbody>();
    if (!a || !a->body_) return;  // made once its body is simulated
    Rigidbody* b = joint.connected_body_.get();
    if (joint.has_connected_body_ && (!b || !b->body_)) return;  // its other body is gone or asleep

    if (!joint.frames_known_) {
        const Transform& t = joint.transform();
        const Vector3 anchor = t.TransformPoint(joint.anchor_);
        Vector3 axis = t.TransformDirection(joint.axis_).Normalized();
        if (axis == Vector3::zero()) axis = t.right();
        const Vector3 secondary = Perpendicular(axis, t.TransformDirection(joint.secondaryAxis()));
        // The frame's X axis is the joint axis, its Y the secondary axis.
        const Quaternion frame = Quaternion::LookRotation(Vector3::Cross(axis, secondary), secondary);
        const Quaternion inverse_a = Quaternion::Inverse(a->rotation());
        joint.frame_a_position_ = inverse_a * (anchor - a->position());
        joint.frame_a_rotation_ = inverse_a * frame;
        Vector3 connected;
        if (b) {
            connected = joint.auto_connected_anchor_ ? anchor : b->transform().TransformPoint(joint.connected_anchor_);
            if (joint.auto_connected_anchor_) joint.connected_anchor_ = b->transform().InverseTransformPoint(anchor);
            const Quaternion inverse_b = Quaternion::Inverse(b->rotation());
            joint.frame_b_position_ = inverse_b * (connected - b->position());
            joint.frame_b_rotation_ = inverse_b * frame;
        } else {
            connected = joint.auto_connected_anchor_ ? anchor : joint.connected_anchor_;
            if (joint.auto_connected_anchor_) joint.connected_anchor_ = anchor;
            joint.frame_b_position_ = connected;
            joint.frame_b_rotation_ = frame;
        }
        joint.frames_known_ = true;
    }

    const btTransform frame_a = ToBt(joint.frame_a_position_ - a->applied_center_, joint.frame_a_rotation_);
    const btTransform frame_b = b ? ToBt(joint.frame_b_position_ - b->applied_center_, joint.frame_b_rotation_)
                                  : ToBt(joint.frame_b_position_, joint.frame_b_rotation_);
    btRigidBody& other = b ? *b->body_ : btTypedConstraint::getFixedBody();
    joint.constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body_, other, frame_a, frame_b, RO_XYZ);
    joint.Configure(*joint.constraint_);
    joint.feedback_ = std::make_unique<btJointFeedback>();
    joint.feedback_->m_appliedForceBodyA.setZero();
    joint.feedback_->m_appliedTorqueBodyA.setZero();
    joint.feedback_->m_appliedForceBodyB.setZero();
    joint.feedback_->m_appliedTorqueBodyB.setZero();
    joint.constraint_->setJointFeedback(joint.feedback_.get());
    bt_->world.addConstraint(joint.constraint_.get(), !joint.enable_collision_);
    joint.body_a_ = a;
    joint.body_b_ = b;
    a->joints_.push_back(&joint);
    if (b) b->joints_.push_back(&joint);
    a->Activate();
}

void PhysicsWorld::BreakOverloadedJoints() {
    std::vector<Ref<Joint>> overloaded;
    for (Joint* joint : joints_) {
        if (!joint->constraint_ || joint->broken_) continue;
        if (std::isinf(joint->break_force_) && std::isinf(joint->break_torque_)) continue;
        const btJointFeedback& load = *joint->feedback_;
        const btRigidBody& body = *joint->body_a_->body_;
        // Torque the joint itself carries: what the body felt, less the moment of the joint's force
        // about the body's centre.
        const btVector3 anchor = body.getCenterOfMassTransform() * joint->constraint_->getFrameOffsetA().getOrigin();
        const btVector3 arm = anchor - body.getCenterOfMassPosition();
        const float force = load.m_appliedForceBodyA.length();
        const float torque = (load.m_appliedTorqueBodyA - arm.cross(load.m_appliedForceBodyA)).length();
        if (force >= joint->break_force_ || torque >= joint->break_torque_) overloaded.emplace_back(joint);
    }
    for (auto& ref : overloaded) {
        Joint* joint = ref.get();
        if (!joint || joint->broken_) continue;
        joint->broken_ = true;
        DropConstraint(*joint);
        const float break_force = joint->break_force_;
        std::vector<Ref<Behaviour>> receivers;
        for (Behaviour* behaviour : joint->gameObject().GetComponents<Behaviour>()) receivers.emplace_back(behaviour);
        for (auto& receiver : receivers) {
            Behaviour* target = receiver.get();
            if (!target) continue;
            try {
                target->OnJointBreak(break_force);
            } catch (const std::exception& e) {
                Log::Exception(target->gameObject().name() + ": " + e.what());
            }
        }
        if (Joint* still = ref.get()) Destroy(still);
    }
}

}  // namespace engine
