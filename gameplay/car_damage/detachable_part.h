#pragma once
// A body panel that first hangs loose on a hinge to the car and then breaks off, or breaks off at
// once. What happened to it is stored for the current car and rebuilt at the next spawn; the panels
// the damage HUD draws also report it there.
#include <vector>

#include "gameplay/types/damage_enums.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"

namespace QuavGame::Ultilities {

// One hinge the panel may hang on, in the panel's own axes.
struct PartJoint {
    engine::Vector3 hingeAnchor;
    engine::Vector3 hingeAxis{1, 0, 0};
    bool useLimits = false;
    float minLimit = 0, maxLimit = 0, bounciness = 0;
    bool useSpring = false;
    float springTargetPosition = 0, springForce = 0, springDamper = 0;
};

class DetachablePart : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Rigidbody> parentBody;
    engine::Ref<engine::Transform> initialParent;
    engine::Vector3 initialLocalPos;
    engine::Quaternion initialLocalRot;
    engine::Ref<engine::HingeJoint> hinge;
    bool detached = false;
    engine::Vector3 initialPos;
    float mass = 0.1f;
    float drag = 0;
    float angularDrag = 0.05f;
    // Below 0 the panel never hangs; a hit above breakForce then takes it off at once.
    float looseForce = -1;
    // Also the force and torque at which its hinge breaks.
    float breakForce = 25;
    DAMAGEPART damagePart = DAMAGEPART::Extra;
    std::vector<PartJoint> joints;
    engine::Vector3 initialAnchor, displacedAnchor;

    // Takes the panel off the car: on a hinge with makeJoint, a hinge that breaks at the next step
    // with instanceBreak. Nothing when it is off already.
    void Detach(bool makeJoint, bool instanceBreak);
    void Reattach();

protected:
    void Start() override;
    void OnJointBreak(float breakForce) override;

private:
    void RaiseEvent(bool isBreak) const;

    // The hinge was rebuilt from the stored state: its break is no new damage.
    bool restoredBreak_ = false;
};

}  // namespace QuavGame::Ultilities
