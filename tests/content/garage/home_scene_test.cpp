// The home scene: the newest rim or tire asked for is the one fitted and older loads are released;
// a skin-less look switches the decal off; the unlock jingle never repeats and always finishes its
// draw; the idle revs shake the main screen's camera for Sport and Race cars only, and a second start
// replaces the running loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "gameplay/vehicle/vehicle_upgrade.h"
#include "platform/core/assets.h"
#include "platform/render/material.h"
#include "platform/world/virtual_camera.h"
#include "tests/content/garage/garage_world.h"
#include "ui/home/home_scene_data.h"

namespace content_test {
namespace {

using HomeScene = GarageWorld;

// Drives the home screen's look, jingle and rev code and reads the results off the live scene:
// material names, label reference counts and the camera's noise gain. CarLook gives the upgrade
// component of the car on the spot, and ShakeOver samples the noise while its callback lets game
// time pass. Fitted rims and tires need frames, so a Settle comes before their checks, while the
// decal and the stopped shake are read straight after the call.
Q::VehicleUpgrade* CarLook() { return Q::DataManager::Instance()->currentVehicleUpgrade.get(); }

TEST_F(HomeScene, TheNewestRimAskedForIsFittedAndOlderLoadsAreReleased) {
    Q::VehicleUpgrade* look = CarLook();
    ASSERT_TRUE(look);
    // Both rims are asked for with no frame between them, so the second request comes before the
    // first has been seen to finish. The tire request follows at once and must not disturb the
    // rim's.
    look->ChangeRim("Rim_Sport");
    look->ChangeRim("Rim_Spoke");
    look->ChangeTire("Tire_Slick");
    Settle(0.2f);
    EXPECT_EQ(look->rimMeshs[0]->GetComponent<engine::Renderer>()->sharedMaterial()->name(), "Rim_Spoke");
    EXPECT_EQ(look->tireMats[0]->sharedMaterial()->name(), "Tire_Slick");
    EXPECT_EQ(engine::AssetLabels::ReferenceCount("Rim_Sport"), 0);
    EXPECT_EQ(engine::AssetLabels::ReferenceCount("Rim_Spoke"), 1);
    engine::Destroy(&look->gameObject());
    Settle(0.1f);
    EXPECT_EQ(engine::AssetLabels::ReferenceCount("Rim_Spoke"), 0) << "released with the car";
    EXPECT_EQ(engine::AssetLabels::ReferenceCount("Tire_Slick"), 0);
}

TEST_F(HomeScene, WithoutASkinTheDecalIsOff) {
    Q::VehicleUpgrade* look = CarLook();
    look->ChangeVehicleBodySkin(Q::DataManager::Instance()->allSkinDics.at("Skin_Flames").skin);
    // The reference is taken once and read after both calls, so the test relies on the skin change
    // altering this material in place.
    engine::Material& body = look->bodyMats[0]->material();
    EXPECT_EQ(body.GetFloat(Q::VehicleUpgrade::kUseDecal), 1);
    look->ChangeVehicleBodySkin(nullptr);
    EXPECT_EQ(body.GetFloat(Q::VehicleUpgrade::kUseDecal), 0);
    EXPECT_FALSE(body.GetTexture(Q::VehicleUpgrade::kDecalMap));
}

TEST_F(HomeScene, TheJingleNeverRepeatsAndItsDrawAlwaysEnds) {
    const auto a = engine::AudioClip::Create("a", 1), b = engine::AudioClip::Create("b", 1);
    // Each clip fills two of the four slots, so a draw that merely avoided the last index could
    // still return the same clip. The loop therefore compares clips, not positions.
    const std::array<engine::AudioClipPtr, 4> clips{a, b, a, b};
    engine::AudioClipPtr last;
    for (int i = 0; i < 40; ++i) {
        const engine::AudioClipPtr next = Q::HomeSceneData::DrawUnlockClip(clips, last);
        ASSERT_TRUE(next);
        EXPECT_NE(next, last);
        last = next;
    }
    EXPECT_EQ(Q::HomeSceneData::DrawUnlockClip({a, a, a, a}, a), a) << "one clip only: it plays again";
    EXPECT_FALSE(Q::HomeSceneData::DrawUnlockClip({}, nullptr));
}

// The largest shake of the main screen's camera over the time.
float ShakeOver(float seconds, const std::function<void()>& run) {
    engine::CameraNoise* noise = Q::HomeScene()->initCamera->GetComponent<engine::VirtualCamera>()->noise();
    float most = 0;
    // The callback must itself advance the game by 0.1 s, as t only counts the steps.
    for (float t = 0; t < seconds; t += 0.1f) {
        run();
        most = std::max(most, noise->amplitudeGain);
    }
    return most;
}

TEST_F(HomeScene, ASportCarRevsWithAShakeAndASecondStartReplacesTheLoop) {
    Q::HomeSceneData* scene = Q::HomeScene();
    EXPECT_EQ(ShakeOver(21, [this] { Settle(0.1f); }), Q::HomeSceneData::kShakeAmplitude)
        << "the main screen revs the default car (a Sport car)";
    scene->PlayVehicleEngineRev();
    // Two starts are followed by one stop: a first loop left running by the second start would
    // outlive the stop and shake the camera within the 30 s.
    scene->PlayVehicleEngineRev();
    scene->StopVehicleEngineRev();
    EXPECT_EQ(ShakeOver(30, [this] { Settle(0.1f); }), 0) << "no loop is left running";
}

TEST_F(HomeScene, ATruckNeverRevs) {
    engine::Prefs::SetString("Thunder_Hauler_VehicleUnlock", "true");
    Q::GameDatas::SetCurrentVehicle("Thunder_Hauler_Vehicle");
    Q::HomeScene()->VehicleSpawner();
    Settle(0.5f);
    Home()->ShowStartGUI(true);
    EXPECT_EQ(ShakeOver(40, [this] { Settle(0.1f); }), 0);
}

TEST_F(HomeScene, LeavingTheMainScreenDuringARevStopsTheShakeAtOnce) {
    engine::CameraNoise* noise = Q::HomeScene()->initCamera->GetComponent<engine::VirtualCamera>()->noise();
    // The wait ends as soon as the gain rises, so the screen is left in the middle of a rev. No
    // frame runs before the check, so ShowStartGUI itself has to clear the gain.
    ASSERT_TRUE(RunUntil([noise] { return noise->amplitudeGain > 0; }, 21));
    Home()->ShowStartGUI(false);
    EXPECT_EQ(noise->amplitudeGain, 0);
}

}  // namespace
}  // namespace content_test
