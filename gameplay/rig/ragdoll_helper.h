#pragma once
// The joints that hold a standing figure together. Breaking them lets it fall apart as a ragdoll.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/physics/configurable_joint.h"

namespace QuavGame::Ultilities {

class RagdollHelper : public engine::Behaviour {
public:
    bool isBreak = false;
    engine::Ref<engine::ConfigurableJoint> hipJoint;
    engine::Ref<engine::ConfigurableJoint> spineJoint;
    engine::Ref<engine::ConfigurableJoint> leftLegJoint;
    engine::Ref<engine::ConfigurableJoint> rightLegJoint;

    // With all four joints present, they break at the next physics step; a figure missing one stands.
    void BreakJoint();
};

}  // namespace QuavGame::Ultilities
