// The car's camera settings (shake, turn, zoom triggers from the car and from the chase camera) and
// the nitro boost with its cooldown.
#include <gtest/gtest.h>

#include "foundation/settings/game_datas.h"
#include "gameplay/vehicle/chase_camera_zoom.h"
#include "platform/anim/animator.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/world/free_look_camera.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

class CameraAndNitroTest : public GameplayTest {
protected:
    CameraAndNitroTest() {
        ui = FakeUi::Create();
        Flow();
        FreeRoam();
        Road();
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>()->SetFieldOfView(40);
        rig = engine::GameObject::Create("Rig")->AddComponent<engine::FreeLookCamera>();
        animator = rig->gameObject().AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {"ZoomIn", "ZoomOut", "Nitro"})
            controller->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0});
        controller->states = {{"Idle", std::nullopt}};
        animator->SetController(controller);
        car = PlayerCar();
        setting = car->GetComponent<Q::VehicleCameraSetting>();
        setting->SetMainCamera(rig);
        setting->cameraAnim = animator;
        Steps(1);
    }
    float Gain() const { return rig->GetRigNoise(engine::FreeLookCamera::kMiddleRig).amplitudeGain; }

    FakeUi* ui = nullptr;
    engine::FreeLookCamera* rig = nullptr;
    engine::Animator* animator = nullptr;
    CarController* car = nullptr;
    Q::VehicleCameraSetting* setting = nullptr;
};

TEST_F(CameraAndNitroTest, ANitroShakeReplacesTheRunningOneWhoseEndIsThenNeverCalled) {
    int firstEnd = 0, secondEnd = 0, plainEnd = 0;
    setting->ShakeCamera(3, [&] { ++firstEnd; }, true);
    EXPECT_EQ(Gain(), 1);
    Seconds(1);
    setting->ShakeCamera(1, [&] { ++plainEnd; }, false);  // ignored while shaking
    setting->ShakeCamera(3, [&] { ++secondEnd; }, true);
    Seconds(2.9f);
    EXPECT_TRUE(setting->isShaking);
    Seconds(0.2f);
    EXPECT_EQ(firstEnd, 0);
    EXPECT_EQ(plainEnd, 0);
    EXPECT_EQ(secondEnd, 1);
    EXPECT_EQ(Gain(), 0);
    EXPECT_FALSE(setting->isShaking);
}

TEST_F(CameraAndNitroTest, TheAutomaticTurnCirclesTheCarUntilItIsSwitchedOff) {
    rig->xAxis.value = 0;
    setting->RandomTurn();
    EXPECT_FALSE(rig->recenterToTargetHeading.enabled);
    Seconds(1);
    EXPECT_NEAR(rig->xAxis.value, -10, 0.5f);
    setting->DisableRandomTurn();
    EXPECT_FALSE(setting->allowTurn);
    EXPECT_TRUE(rig->recenterToTargetHeading.enabled);
}

TEST_F(CameraAndNitroTest, TheCarZoomsInWhenItMovesAtTheStandingView) {
    Seconds(1);  // settled on its wheels
    Stunts(*car)->isZoomOut = false;
    animator->ResetTrigger("ZoomIn");
    Steps(2);
    EXPECT_FALSE(animator->GetBool("ZoomIn"));  // standing still
    Drive(*car, InputScript().Then(2, Gas()));
    Seconds(0.5f);
    EXPECT_TRUE(animator->GetBool("ZoomIn"));
    EXPECT_TRUE(Stunts(*car)->isZoomOut);
}

TEST_F(CameraAndNitroTest, TheChaseCameraZoomsInOnlyAboveFiftyWithEveryWheelDown) {
    auto* chase = engine::GameObject::Create("Chase")->AddComponent<engine::vehicle::ChaseCamera>();
    auto* zoom = chase->gameObject().AddComponent<Q::ChaseCameraZoom>();
    car->rigidbody()->SetIsKinematic(true);  // the test sets speed and ground contact itself
    for (const auto& wheel : car->wheels()) wheel->isGrounded = true;
    Stunts(*car)->isZoomOut = true;  // the car's own check has zoomed already
    Stunts(*car)->isZoomIn = true;
    animator->ResetTrigger("ZoomIn");
    car->speed = 50;
    Steps(2);
    EXPECT_FALSE(zoom->zoomedOut);
    EXPECT_FALSE(animator->GetBool("ZoomIn"));
    car->speed = 51;
    Steps(1);
    EXPECT_TRUE(zoom->zoomedOut);
    EXPECT_TRUE(animator->GetBool("ZoomIn"));

    engine::Camera::main()->SetFieldOfView(50);
    car->wheels()[0]->isGrounded = false;
    Steps(1);
    EXPECT_TRUE(zoom->zoomedIn);
    EXPECT_TRUE(animator->GetBool("ZoomOut"));
}

TEST_F(CameraAndNitroTest, TheBoostRunsThreeSecondsCoolsDownNineteenAndNeedsACharge) {
    Q::VehicleStuntDetect* stunts = Stunts(*car);
    Q::GameDatas::SetNitro(0);
    stunts->Nitro();
    EXPECT_FALSE(stunts->isNitro);  // no charge left
    EXPECT_EQ(ui->Count("FadeNitro true"), 0);

    Q::GameDatas::SetNitro(2);
    stunts->Nitro();
    EXPECT_TRUE(stunts->isNitro);
    EXPECT_TRUE(ui->gas->pressing);
    EXPECT_EQ(Q::GameDatas::Nitro(), 1);
    EXPECT_TRUE(animator->GetBool("Nitro"));
    Seconds(3.1f);
    EXPECT_FALSE(stunts->isNitro);
    EXPECT_TRUE(stunts->isFinishNitro);
    stunts->Nitro();  // cooling down: nothing, and no charge used
    EXPECT_EQ(Q::GameDatas::Nitro(), 1);
    Seconds(19);
    EXPECT_FALSE(stunts->isFinishNitro);
    EXPECT_EQ(ui->Count("FadeNitro false"), 1);
    stunts->Nitro();
    EXPECT_EQ(Q::GameDatas::Nitro(), 0);
}

TEST_F(CameraAndNitroTest, ABoostWhoseCarIsRemovedEndsWithNothingLeftRunning) {
    Q::GameDatas::SetNitro(1);
    Stunts(*car)->Nitro();
    engine::Destroy(&car->gameObject());
    Seconds(25);
    EXPECT_EQ(ui->Count("FadeNitro false"), 0);
}

}  // namespace
}  // namespace gameplay_test
