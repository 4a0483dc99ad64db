#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/world/virtual_camera.h"
#include "tests/platform/world/world_test_support.h"

using namespace engine;
using world_test::ExpectNear;

namespace {

class VirtualCameras : public world_test::CameraWorld {};

TEST_F(VirtualCameras, FollowsAtItsOffsetTurnedWithTheTargetAndAimsAtIt) {
    Transform* car = MakeTarget("car", {10, 0, 0}, 90);
    VirtualCamera* chase = MakeCamera("chase", 10, {});
    chase->follow = car;
    Frames(1);
    ExpectNear(chase->transform().position(), {5, 2, 0});  // behind a car facing +x
    ExpectNear(chase->transform().forward(), (Vector3(10, 0, 0) - Vector3(5, 2, 0)).Normalized());

    car->SetPositionAndRotation({0, 0, 20}, Quaternion::Identity());
    Frames(1);
    ExpectNear(mainTransform().position(), {0, 2, 15});
}

TEST_F(VirtualCameras, WithoutTargetsKeepsItsOwnPoseAndWithLookAtOnlyTurnsInPlace) {
    VirtualCamera* still = MakeCamera("still", 10, {1, 2, 3});
    still->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    Frames(3);
    ExpectNear(still->transform().position(), {1, 2, 3});
    EXPECT_LT(Quaternion::Angle(still->transform().rotation(), Quaternion::Euler(0, 45, 0)), 1e-3f);

    still->lookAt = MakeTarget("wheel", {1, 2, 13});
    Frames(1);
    ExpectNear(still->transform().position(), {1, 2, 3});
    ExpectNear(still->transform().forward(), {0, 0, 1});
}

TEST_F(VirtualCameras, DestroyedTargetsLeaveTheCameraWhereItWas) {
    Transform* car = MakeTarget("car", {0, 0, 0}, 30);
    VirtualCamera* chase = MakeCamera("chase", 10, {});
    chase->follow = car;
    chase->lookAt = car;
    Frames(1);
    const Vector3 position = chase->transform().position();
    const Quaternion rotation = chase->transform().rotation();
    Destroy(&car->gameObject());
    Frames(5);
    EXPECT_FALSE(chase->follow);
    ExpectNear(chase->transform().position(), position);
    EXPECT_LT(Quaternion::Angle(chase->transform().rotation(), rotation), 1e-3f);
    ExpectNear(mainTransform().position(), position);
}

TEST_F(VirtualCameras, NoiseShakesTheStateNotTheTransform) {
    VirtualCamera* shot = MakeCamera("shot", 10, {0, 1, 0});
    EXPECT_EQ(shot->noise(), nullptr);
    CameraNoise& noise = shot->AddNoise();
    EXPECT_EQ(&shot->AddNoise(), &noise);
    noise.SetSeed(3);
    noise.amplitudeGain = 1;
    Run(0.5f);
    ExpectNear(shot->transform().position(), {0, 1, 0}, 1e-6f);
    EXPECT_GT((shot->state().position - Vector3(0, 1, 0)).Magnitude(), 1e-4f);
    ExpectNear(mainTransform().position(), shot->state().position, 1e-6f);

    noise.amplitudeGain = 0;
    Frames(1);
    ExpectNear(mainTransform().position(), {0, 1, 0}, 1e-6f);
}

TEST_F(VirtualCameras, HeldNoiseReadsEmptyOnceItsCameraIsDestroyed) {
    VirtualCamera* shot = MakeCamera("shot", 10, {});
    Ref<CameraNoise> held(&shot->AddNoise());
    ASSERT_TRUE(held);
    Destroy(&shot->gameObject());
    Frames(1);
    EXPECT_FALSE(held);
}

}  // namespace
