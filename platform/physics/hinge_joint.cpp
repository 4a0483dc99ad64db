#include "platform/physics/hinge_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/math/math_constants.h"

namespace engine {

void HingeJoint::SetUseLimits(bool use) {
    use_limits_ = use;
    MarkChanged();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
    limits_ = limits;
    MarkChanged();
}

void HingeJoint::SetUseSpring(bool use) {
    use_spring_ = use;
    MarkChanged();
}

void HingeJoint::SetSpring(const JointSpring& spring) {
    spring_ = spring;
    MarkChanged();
}

float HingeJoint::angle() const {
    btGeneric6DofSpring2Constraint* c = constraint();
    if (!c) return 0;
    c->calculateTransforms();
    return c->getAngle(0) * kRad2Deg;
}

void HingeJoint::Configure(btGeneric6DofSpring2Constraint& c) const {
    for (int axis = 0; axis < 3; ++axis) c.setLimit(axis, 0, 0);
    c.setLimit(4, 0, 0);
    c.setLimit(5, 0, 0);
    if (use_limits_) {
        c.setLimit(3, limits_.min * kDeg2Rad, limits_.max * kDeg2Rad);
        c.setBounce(3, limits_.bounciness);
    } else {
        c.setLimit(3, 1, -1);  // lower above upper: free
    }
    if (use_spring_) {
        c.enableSpring(3, true);
        c.setStiffness(3, spring_.spring);
        c.setDamping(3, spring_.damper);
        c.setEquilibriumPoint(3, spring_.targetPosition * kDeg2Rad);
    }
}

}  // namespace engine
