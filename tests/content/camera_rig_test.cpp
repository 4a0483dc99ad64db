// The free-roam camera rig on the real content: the car's own zoom check and the chase camera's
// zoom triggers both act on the rig's lens.
#include <gtest/gtest.h>

#include "gameplay/flow/game_scene_data.h"
#include "gameplay/vehicle/chase_camera_zoom.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/render/camera.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/scripted_driver.h"
#include "platform/world/free_look_camera.h"
#include "tests/content/support/content_world.h"

namespace content_test {
namespace {

using CameraRigTest = ContentWorld;

float View() { return engine::Camera::main()->fieldOfView(); }

TEST_F(CameraRigTest, TheChaseCameraOnTheRigZoomsInAboveFiftyAndOutOffTheGroundBesideTheCarsOwnCheck) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    engine::FreeLookCamera* rig = Flow()->gameSceneData->freeLookRig.get();
    ASSERT_TRUE(rig);
    auto* zoom = rig->GetComponentInChildren<Q::ChaseCameraZoom>();
    ASSERT_TRUE(zoom) << "the rig carries the chase camera's zoom triggers";
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    Q::VehicleStuntDetect* stunts = car->GetComponent<Q::VehicleStuntDetect>();
    EXPECT_TRUE(stunts->isZoomOut) << "the car's own check zoomed in as the car settled on the road";
    EXPECT_EQ(View(), 40);

    // Full throttle down the road towards the ramp.
    ASSERT_TRUE(Hud() && Hud()->gasPedal());
    Hud()->gasPedal()->pressing = true;
    car->gameObject().AddComponent<engine::vehicle::ScriptedDriver>()->script =
        engine::vehicle::InputScript().Then(12, {1, 0, 0, 0, 0});
    ASSERT_TRUE(RunUntil([car] { return car->speed > 52; }, 8));
    ASSERT_TRUE(RunUntil([] { return View() == 50; }, 1.5f));
    EXPECT_TRUE(zoom->zoomedOut);
    EXPECT_FALSE(zoom->zoomedIn);

    // Off the ramp: not every wheel is down, so the chase camera zooms out while the car is fast.
    ASSERT_TRUE(RunUntil([stunts] { return !stunts->isAllWheelGrounded(); }, 8));
    ASSERT_TRUE(RunUntil([] { return View() == 40; }, 1.5f));
    EXPECT_TRUE(zoom->zoomedIn);
    EXPECT_GT(car->speed, 50);
}

}  // namespace
}  // namespace content_test
