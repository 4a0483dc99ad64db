#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/world/camera_brain.h"
#include "platform/world/virtual_camera.h"
#include "tests/platform/world/world_test_support.h"

using namespace engine;
using world_test::ExpectNear;

namespace {

class Brain : public world_test::CameraWorld {};

TEST_F(Brain, ShowsTheHighestPriorityCameraAndFallsBackWhenItGoes) {
    VirtualCamera* low = MakeCamera("low", 10, {1, 0, 0});
    VirtualCamera* high = MakeCamera("high", 30, {3, 0, 0});
    VirtualCamera* middle = MakeCamera("middle", 20, {2, 0, 0});
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), high);
    EXPECT_TRUE(high->isLive());
    EXPECT_FALSE(middle->isLive());
    ExpectNear(mainTransform().position(), {3, 0, 0});

    high->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), middle);
    ExpectNear(mainTransform().position(), {2, 0, 0});

    Destroy(&middle->gameObject());
    Frames(1);  // destroyed at the end of this frame
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), low);
    ExpectNear(mainTransform().position(), {1, 0, 0});

    low->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), nullptr);
    ExpectNear(mainTransform().position(), {1, 0, 0});  // nothing to show: stays where it was

    high->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), high);
}

TEST_F(Brain, OnEqualPriorityTheCameraEnabledLastIsLive) {
    VirtualCamera* garage = MakeCamera("garage", 10, {1, 0, 0});
    VirtualCamera* tire = MakeCamera("tire", 10, {2, 0, 0});
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), tire);

    garage->gameObject().SetActive(false);
    garage->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), garage);

    garage->priority = 5;  // a lower priority loses whatever its order
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), tire);
}

TEST_F(Brain, MovesTheMainCameraAndItsLensToTheLiveState) {
    VirtualCamera* shot = MakeCamera("shot", 10, {0, 5, -10});
    shot->transform().SetRotation(Quaternion::Euler(20, 0, 0));
    shot->lens.fieldOfView = 50;
    Frames(1);
    ExpectNear(mainTransform().position(), {0, 5, -10});
    EXPECT_LT(Quaternion::Angle(mainTransform().rotation(), Quaternion::Euler(20, 0, 0)), 0.01f);
    EXPECT_EQ(mainCamera().fieldOfView(), 50.0f);
}

TEST_F(Brain, BlendsToANewLiveCameraOverTheBlendTime) {
    brain().blendTime = 1.0f;
    VirtualCamera* first = MakeCamera("first", 10, {0, 0, 0});
    first->lens.fieldOfView = 40;
    Frames(1);
    ExpectNear(mainTransform().position(), {0, 0, 0});  // the first camera cuts
    EXPECT_FALSE(brain().IsBlending());

    VirtualCamera* second = MakeCamera("second", 20, {10, 0, 0});
    second->lens.fieldOfView = 60;
    Frames(30, 1.0f / 60);  // half way, eased: exactly the middle
    EXPECT_TRUE(brain().IsBlending());
    EXPECT_NEAR(mainTransform().position().x, 5.0f, 0.3f);
    EXPECT_NEAR(mainCamera().fieldOfView(), 50.0f, 0.6f);

    Frames(31, 1.0f / 60);
    EXPECT_FALSE(brain().IsBlending());
    ExpectNear(mainTransform().position(), {10, 0, 0});
    EXPECT_EQ(mainCamera().fieldOfView(), 60.0f);
}

TEST_F(Brain, WorldUpOverrideTurnsTheCamerasUp) {
    GameObject* up = GameObject::Create("world up");
    up->transform().SetRotation(Quaternion::Euler(0, 0, 30));
    brain().worldUpOverride = &up->transform();
    Transform* target = MakeTarget("target", {0, 0, 10});
    VirtualCamera* shot = MakeCamera("shot", 10, {0, 0, 0});
    shot->lookAt = target;
    Frames(1);
    const Vector3 worldUp = up->transform().up();
    EXPECT_GT(Vector3::Dot(mainTransform().up(), worldUp), 0.999f);
    ExpectNear(mainTransform().forward(), {0, 0, 1});

    Destroy(up);  // the override is gone: the world's own up again
    Frames(2);
    ExpectNear(mainTransform().up(), {0, 1, 0});
}

TEST_F(Brain, SurvivesItsCamerasAndItsOwnObjectBeingDestroyed) {
    VirtualCamera* shot = MakeCamera("shot", 10, {4, 0, 0});
    Frames(1);
    DestroyImmediate(&shot->gameObject());
    Frames(1);
    EXPECT_EQ(brain().ActiveVirtualCamera(), nullptr);

    MakeCamera("other", 10, {1, 0, 0});
    Destroy(&brain().gameObject());
    Frames(3);  // cameras go on updating without a brain
    SUCCEED();
}

}  // namespace
