#include "gameplay/rig/driver_rigging.h"

#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"

namespace QuavGame::Ultilities {

void DriverRigging::Start() {
    animator = GetComponent<engine::Animator>();
    StartCoroutine(IShowDriver());
}

engine::Routine DriverRigging::IShowDriver() {
    co_await engine::Seconds{kShowAfter};
    if (engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get()) mesh->SetEnabled(true);
}

void DriverRigging::OnAnimatorIK(int) {
    engine::Animator* anim = animator.get();
    if (!anim) return;
    const auto place = [anim](engine::AvatarIKGoal goal, const engine::Ref<engine::Transform>& target) {
        const engine::Transform* point = target.get();
        if (!point) return;
        anim->SetIKPositionWeight(goal, 1);
        anim->SetIKRotationWeight(goal, 1);
        anim->SetIKPosition(goal, point->position());
        anim->SetIKRotation(goal, point->rotation());
    };
    place(engine::AvatarIKGoal::RightFoot, IKSettings.IKPoints.rightFoot);
    place(engine::AvatarIKGoal::LeftFoot, IKSettings.IKPoints.leftFoot);
}

void DriverRigging::PlaceFootTargets() {
    const float side = IKSettings.LegSeperation;
    const engine::Vector3 roll = IKSettings.FootRoll * 10.0f;
    if (engine::Transform* right = IKSettings.IKPoints.rightFoot.get()) {
        right->SetLocalPosition({side, 0, 0});
        right->SetLocalEulerAngles(roll);
    }
    if (engine::Transform* left = IKSettings.IKPoints.leftFoot.get()) {
        left->SetLocalPosition({-side, 0, 0});
        left->SetLocalEulerAngles({roll.x, -roll.y, -roll.z});
    }
}

}  // namespace QuavGame::Ultilities
