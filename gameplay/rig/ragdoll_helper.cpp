#include "gameplay/rig/ragdoll_helper.h"

namespace QuavGame::Ultilities {

void RagdollHelper::BreakJoint() {
    engine::ConfigurableJoint* joints[] = {rightLegJoint.get(), leftLegJoint.get(), hipJoint.get(), spineJoint.get()};
    for (engine::ConfigurableJoint* joint : joints)
        if (!joint) return;
    for (engine::ConfigurableJoint* joint : joints) {
        joint->SetBreakForce(0);
        joint->SetBreakTorque(0);
    }
}

}  // namespace QuavGame::Ultilities
