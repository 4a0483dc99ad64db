#pragma once
// A joint that locks or frees each of its six axes: movement along and rotation about `axis`, the
// secondary axis and their cross product. Ragdolls hold their limbs together with these.
#include "platform/physics/joint.h"

namespace engine {

enum class ConfigurableJointMotion { Locked, Free };

class ConfigurableJoint : public Joint {
public:
    Vector3 secondaryAxis() const override { return secondary_axis_; }
    void SetSecondaryAxis(const Vector3& axis);

    ConfigurableJointMotion xMotion() const { return motion_[0]; }
    ConfigurableJointMotion yMotion() const { return motion_[1]; }
    ConfigurableJointMotion zMotion() const { return motion_[2]; }
    ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
    ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
    ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
    void SetXMotion(ConfigurableJointMotion motion) { SetMotion(0, motion); }
    void SetYMotion(ConfigurableJointMotion motion) { SetMotion(1, motion); }
    void SetZMotion(ConfigurableJointMotion motion) { SetMotion(2, motion); }
    void SetAngularXMotion(ConfigurableJointMotion motion) { SetMotion(3, motion); }
    void SetAngularYMotion(ConfigurableJointMotion motion) { SetMotion(4, motion); }
    void SetAngularZMotion(ConfigurableJointMotion motion) { SetMotion(5, motion); }

protected:
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;

private:
    void SetMotion(int axis, ConfigurableJointMotion motion);

    Vector3 secondary_axis_{0, 1, 0};
    ConfigurableJointMotion motion_[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
};

}  // namespace engine
