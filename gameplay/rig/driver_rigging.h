#pragma once
// The driver figure in the car: its animation's foot inverse kinematics put both feet on two target
// points (on the pedals), and the figure is drawn only from half a second after its first frame, once
// its pose has settled.
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace QuavGame::Ultilities {

struct IKPoints {
    engine::Ref<engine::Transform> rightFoot;
    engine::Ref<engine::Transform> leftFoot;
};

struct IKSetting {
    Ultilities::IKPoints IKPoints;
    // Sideways offset of each foot target from the middle.
    float LegSeperation = 0.24f;
    // Foot rotation per axis, in steps of 10 degrees.
    engine::Vector3 FootRoll;
};

class DriverRigging : public engine::Behaviour, public engine::AnimatorIKReceiver {
public:
    static constexpr float kShowAfter = 0.5f;

    engine::Ref<engine::Animator> animator;
    IKSetting IKSettings;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    // Places the foot targets from LegSeperation and FootRoll: the right foot to the right, the left
    // foot mirrored. The editor does it while the figure is set up; its result is what the feet aim at.
    void PlaceFootTargets();

    // Both feet go to their targets, position and rotation at full weight.
    void OnAnimatorIK(int layerIndex) override;

protected:
    void Start() override;

private:
    engine::Routine IShowDriver();
};

}  // namespace QuavGame::Ultilities
