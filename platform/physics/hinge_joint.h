#pragma once
// A joint that turns about one axis only (a door, a hanging panel). Optional limits on the angle, with
// bounciness when the limit is hit, and an optional spring pulling the angle to a target.
#include "platform/physics/joint.h"

namespace engine {

// Angles in degrees; bounciness from 0 (dead stop) to 1.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
};

// Stiffness in newton metres per radian, damping in newton metre seconds per radian, target in degrees.
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

class HingeJoint : public Joint {
public:
    bool useLimits() const { return use_limits_; }
    void SetUseLimits(bool use);
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);
    bool useSpring() const { return use_spring_; }
    void SetUseSpring(bool use);
    const JointSpring& spring() const { return spring_; }
    void SetSpring(const JointSpring& spring);

    // The angle about the axis from the rest pose, degrees.
    float angle() const;

protected:
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;

private:
    bool use_limits_ = false;
    JointLimits limits_;
    bool use_spring_ = false;
    JointSpring spring_;
};

}  // namespace engine
