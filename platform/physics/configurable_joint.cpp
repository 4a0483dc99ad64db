#include "platform/physics/configurable_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {

void ConfigurableJoint::SetSecondaryAxis(const Vector3& axis) {
    secondary_axis_ = axis;
    MarkChanged(true);
}

void ConfigurableJoint::SetMotion(int axis, ConfigurableJointMotion motion) {
    motion_[axis] = motion;
    MarkChanged();
}

void ConfigurableJoint::Configure(btGeneric6DofSpring2Constraint& c) const {
    for (int axis = 0; axis < 6; ++axis) {
        if (motion_[axis] == ConfigurableJointMotion::Locked) {
            c.setLimit(axis, 0, 0);
        } else {
            c.setLimit(axis, 1, -1);
        }
    }
}

}  // namespace engine
