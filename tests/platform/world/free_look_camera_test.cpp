#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/math/mathf.h"
#include "platform/world/axis_provider.h"
#include "platform/world/free_look_camera.h"
#include "tests/platform/world/world_test_support.h"

using namespace engine;
using world_test::ExpectNear;

namespace {

class FreeLook : public world_test::CameraWorld {
protected:
    FreeLook() {
        target_ = MakeTarget("car", {0, 0, 0});
        rig_ = GameObject::Create("rig")->AddComponent<FreeLookCamera>();
        rig_->follow = target_;
        rig_->lookAt = target_;
    }

    // Feeds the camera axes a steady input from now on.
    void SteadyInput(float mouseX, float mouseY) {
        AxisProvider::SetSource([=](const std::string& axis) {
            return axis == "Mouse X" ? mouseX : axis == "Mouse Y" ? mouseY : 0.0f;
        });
    }

    Transform* target_ = nullptr;
    FreeLookCamera* rig_ = nullptr;
};

TEST_F(FreeLook, SitsOnTheOrbitSurfaceAndLooksAtTheTarget) {
    rig_->xAxis.value = 90;
    struct Case {
        float y;
        Orbit expected;
    };
    for (const Case& c : {Case{0.0f, {0.4f, 1.3f}}, Case{0.25f, {1.45f, 2.15f}}, Case{0.5f, {2.5f, 3.0f}},
                          Case{1.0f, {4.5f, 1.75f}}}) {
        SCOPED_TRACE("y = " + std::to_string(c.y));
        rig_->yAxis.value = c.y;
        Frames(1);
        // Heading 90 puts the camera on the target's left, looking right (+x).
        ExpectNear(rig_->transform().position(), {-c.expected.radius, c.expected.height, 0});
        ExpectNear(mainTransform().position(), rig_->transform().position());
        EXPECT_GT(Vector3::Dot(mainTransform().forward(), (target_->position() - mainTransform().position()).Normalized()),
                  0.9999f);
    }
}

TEST_F(FreeLook, AxesFollowTheirInputWhileLive) {
    SteadyInput(1.0f, -0.5f);
    Frames(30, 1.0f / 60);
    EXPECT_NEAR(rig_->xAxis.value, 150.0f, 0.05f);  // 300 per second at input 1
    EXPECT_NEAR(rig_->yAxis.value, 0.0f, 1e-4f);    // 0.5 - 0.5 x 2 per second x 0.5 s: clamped at the bottom
    EXPECT_EQ(rig_->xAxis.inputAxisValue, 1.0f);

    Frames(12, 1.0f / 60);  // past 180 the heading wraps round
    EXPECT_NEAR(rig_->xAxis.value, -150.0f, 0.05f);
    const Vector3 expected = rig_->OrbitOffset(-150.0f, 0.0f, Vector3::up());
    ExpectNear(rig_->transform().position(), expected);
}

TEST_F(FreeLook, DragOfThePointerTurnsTheRig) {
    Input::InjectPointer(1, PointerPhase::Began, {100, 100});
    Frames(1);
    Input::InjectPointer(1, PointerPhase::Moved, {120, 90});  // 20 right, 10 down
    Frames(1, 0.1f);
    EXPECT_NEAR(rig_->xAxis.value, 20 * AxisProvider::kAxisPerPixel * 300 * 0.1f, 1e-3f);
    EXPECT_NEAR(rig_->yAxis.value, 0.5f - 10 * AxisProvider::kAxisPerPixel * 2 * 0.1f, 1e-5f);
    const float heading = rig_->xAxis.value;
    Frames(1);  // no drag this frame: no turn
    EXPECT_EQ(rig_->xAxis.value, heading);
}

TEST_F(FreeLook, IgnoresInputWhileAnotherCameraIsLiveButKeepsFollowing) {
    MakeCamera("cinematic", 50, {0, 10, 0});
    SteadyInput(1.0f, 1.0f);
    target_->SetPosition({5, 0, 0});
    Frames(10);
    EXPECT_FALSE(rig_->isLive());
    EXPECT_EQ(rig_->xAxis.value, 0.0f);
    EXPECT_EQ(rig_->yAxis.value, 0.5f);
    ExpectNear(rig_->transform().position(), {5, 2.5f, -3});
}

TEST_F(FreeLook, RecentresBehindTheTargetAfterAWaitWithoutInput) {
    rig_->recenterToTargetHeading = {true, 1.0f, 2.0f};
    target_->SetRotation(Quaternion::Euler(0, 90, 0));
    SteadyInput(0.1f, 0);
    Frames(6);  // turning by input: no recentring meanwhile
    const float turned = rig_->xAxis.value;
    EXPECT_NEAR(turned, 0.1f * 300 * 6 / 60, 1e-3f);

    AxisProvider::SetSource([](const std::string&) { return 0.0f; });
    Run(0.9f);
    EXPECT_EQ(rig_->xAxis.value, turned);  // still waiting
    Run(0.2f + 2.0f);
    // About 1% of the gap is left one recentring time after the wait.
    EXPECT_NEAR(rig_->xAxis.value, 90.0f, 0.01f * (90 - turned) + 0.2f);
    Run(3.0f);
    EXPECT_NEAR(rig_->xAxis.value, 90.0f, 0.01f);
    ExpectNear(rig_->transform().position(), {-3, 2.5f, 0}, 2e-3f);  // behind a target facing +x

    // Recentring takes the short way round: from 170 to -170 passes 180.
    target_->SetRotation(Quaternion::Euler(0, -170, 0));
    rig_->xAxis.value = 170;
    Frames(1);
    EXPECT_GT(rig_->xAxis.value, 170.0f);
}

TEST_F(FreeLook, WithoutRecentringTheHeadingStays) {
    target_->SetRotation(Quaternion::Euler(0, 90, 0));
    rig_->xAxis.value = 10;
    Run(5);
    EXPECT_EQ(rig_->xAxis.value, 10.0f);
}

TEST_F(FreeLook, ForcedPositionSetsTheAxesToTheNearestOrbitPoint) {
    target_->SetPositionAndRotation({5, 1, -2}, Quaternion::Euler(0, 30, 0));
    struct Case {
        float heading, y;
    };
    for (const Case& c : {Case{70, 0.8f}, Case{-120, 0.1f}, Case{0, 0.5f}, Case{179, 0.0f}, Case{-35, 1.0f}}) {
        SCOPED_TRACE("heading " + std::to_string(c.heading) + ", y " + std::to_string(c.y));
        const Vector3 on_surface = target_->position() + rig_->OrbitOffset(c.heading, c.y, Vector3::up());
        rig_->ForceCameraPosition(on_surface, Quaternion::Identity());
        EXPECT_NEAR(rig_->xAxis.value, c.heading, 0.01f);
        EXPECT_NEAR(rig_->yAxis.value, c.y, 1e-3f);
        ExpectNear(rig_->transform().position(), on_surface);
        Frames(1);
        ExpectNear(rig_->transform().position(), on_surface);
    }
    // Far above the rig: the top orbit at that heading.
    rig_->ForceCameraPosition(target_->position() + Vector3(0, 50, 10), Quaternion::Identity());
    EXPECT_NEAR(rig_->xAxis.value, 180.0f - 360.0f * (rig_->xAxis.value < 0), 0.01f);
    EXPECT_EQ(rig_->yAxis.value, 1.0f);
}

TEST_F(FreeLook, ForcedPoseWithoutTargetsIsKept) {
    rig_->follow = nullptr;
    rig_->lookAt = nullptr;
    const Quaternion turned = Quaternion::Euler(10, 45, 0);
    rig_->ForceCameraPosition({7, 3, 7}, turned);
    Frames(5);
    ExpectNear(rig_->transform().position(), {7, 3, 7});
    EXPECT_LT(Quaternion::Angle(rig_->transform().rotation(), turned), 0.01f);
    ExpectNear(mainTransform().position(), {7, 3, 7});
}

TEST_F(FreeLook, OrbitsAroundTheWorldUpOverride) {
    GameObject* up = GameObject::Create("world up");
    up->transform().SetRotation(Quaternion::Euler(25, 0, 40));
    brain().worldUpOverride = &up->transform();
    target_->SetPosition({1, 2, 3});
    Frames(1);
    const Vector3 worldUp = up->transform().up();
    const Vector3 offset = rig_->transform().position() - target_->position();
    EXPECT_NEAR(Vector3::Dot(offset, worldUp), 2.5f, 1e-3f);  // the middle orbit's height along that up
    EXPECT_NEAR(Vector3::ProjectOnPlane(offset, worldUp).Magnitude(), 3.0f, 1e-3f);
}

TEST_F(FreeLook, EachOrbitShakesWithItsOwnNoiseBlendedByHeight) {
    CameraNoise& top = rig_->GetRigNoise(FreeLookCamera::kTopRig);
    top.SetSeed(7);
    top.amplitudeGain = 1;
    rig_->yAxis.value = 0;  // the bottom orbit, which does not shake
    Run(0.5f);
    ExpectNear(rig_->state().position, rig_->transform().position(), 1e-6f);
    EXPECT_LT(Quaternion::Angle(rig_->state().rotation, rig_->transform().rotation()), 1e-3f);

    rig_->yAxis.value = 1;
    Run(0.5f);
    EXPECT_GT((rig_->state().position - rig_->transform().position()).Magnitude(), 1e-4f);
    ExpectNear(mainTransform().position(), rig_->state().position, 1e-5f);

    EXPECT_THROW(rig_->GetRigNoise(3), std::out_of_range);
    EXPECT_THROW(rig_->GetRigNoise(-1), std::out_of_range);
}

TEST_F(FreeLook, ItsAnimatorDrivesTheLens) {
    EXPECT_EQ(rig_->animator(), nullptr);
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"ZoomOut", AnimatorParameterType::Trigger}, {"ZoomIn", AnimatorParameterType::Trigger}};
    controller->states = {{"Near", 40.0f}, {"Far", 50.0f}};
    controller->transitions = {{"Near", "Far", {{"ZoomOut"}}}, {"Far", "Near", {{"ZoomIn"}}}};
    Animator* anim = rig_->gameObject().AddComponent<Animator>();
    anim->SetController(controller);
    ASSERT_EQ(rig_->animator(), anim);
    Frames(1);
    EXPECT_EQ(mainCamera().fieldOfView(), 40.0f);

    rig_->animator()->SetTrigger("ZoomOut");
    Frames(1);
    EXPECT_EQ(rig_->lens.fieldOfView, 50.0f);
    EXPECT_EQ(mainCamera().fieldOfView(), 50.0f);
}

TEST_F(FreeLook, DestroyedTargetLeavesTheRigWhereItWas) {
    rig_->recenterToTargetHeading.enabled = true;
    target_->SetPosition({2, 0, 2});
    Frames(1);
    const Vector3 last = rig_->transform().position();
    const Quaternion facing = rig_->transform().rotation();
    Destroy(&target_->gameObject());
    Frames(1);  // gone at the end of this frame
    SteadyInput(1, 1);  // input still turns the axes, but there is nothing to orbit
    Frames(10);
    ExpectNear(rig_->transform().position(), last);
    EXPECT_LT(Quaternion::Angle(rig_->transform().rotation(), facing), 1e-3f);
    ExpectNear(mainTransform().position(), last);
}

}  // namespace
