#pragma once
// Base of the joints: a constraint between the Rigidbody on the joint's object and a connected body (or
// the world when there is none), built on Bullet's six-axis constraint. The anchor and axes are in the
// joint object's own axes; the connected anchor is in the connected body's axes (world space without
// one) and, while autoConfigureConnectedAnchor is set, is taken from where the anchor lies when the
// joint is made.
//
// A joint whose load reaches breakForce (newtons) or breakTorque (newton metres) after a physics step
// breaks: it stops holding at once, every behaviour on its object gets OnJointBreak(breakForce) once,
// and the joint component is destroyed at the end of the frame.
#include <limits>
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

class btGeneric6DofSpring2Constraint;
struct btJointFeedback;

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Joint : public Behaviour {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const;
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    Vector3 axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    Vector3 connectedAnchor() const { return connected_anchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool autoConfigureConnectedAnchor() const { return auto_connected_anchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    float breakForce() const { return break_force_; }
    void SetBreakForce(float force) { break_force_ = force; }
    float breakTorque() const { return break_torque_; }
    void SetBreakTorque(float torque) { break_torque_ = torque; }
    // Whether the two joined bodies collide with each other.
    bool enableCollision() const { return enable_collision_; }
    void SetEnableCollision(bool enable);

    bool broken() const { return broken_; }
    // Force and torque the joint applied to its own body in the last step.
    Vector3 currentForce() const;
    Vector3 currentTorque() const;

protected:
    Joint();
    void OnEnable() override;
    void OnDisable() override;
    // Call after changing a setting; the world remakes the constraint before the next step. A change of
    // where the joint sits (anchor, axes, bodies) also takes the rest pose afresh.
    void MarkChanged(bool placement = false);
    // Free and locked axes, limits, springs of a freshly made constraint. Its frames put the joint's
    // axis on the constraint's X axis and the secondary axis on its Y axis.
    virtual void Configure(btGeneric6DofSpring2Constraint& constraint) const = 0;
    virtual Vector3 secondaryAxis() const;
    btGeneric6DofSpring2Constraint* constraint() const { return constraint_.get(); }

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> connected_body_;
    bool has_connected_body_ = false;  // once gone, the joint holds nothing rather than the world
    Vector3 anchor_;
    Vector3 axis_{1, 0, 0};
    Vector3 connected_anchor_;
    bool auto_connected_anchor_ = true;
    float break_force_ = std::numeric_limits<float>::infinity();
    float break_torque_ = std::numeric_limits<float>::infinity();
    bool enable_collision_ = false;
    bool broken_ = false;

    // World bookkeeping, owned by PhysicsWorld while the joint is registered.
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    std::unique_ptr<btJointFeedback> feedback_;
    Rigidbody* body_a_ = nullptr;
    Rigidbody* body_b_ = nullptr;
    bool registered_ = false;
    bool dirty_ = true;
    bool frames_known_ = false;
    // Joint frames relative to each body's origin (the world's for no connected body), set when the
    // joint is first made so that later rebuilds keep the same rest pose.
    Vector3 frame_a_position_, frame_b_position_;
    Quaternion frame_a_rotation_, frame_b_rotation_;
};

}  // namespace engine
