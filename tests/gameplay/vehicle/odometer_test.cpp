// The odometer: seeded where the car is put, added to the stored distance without losing a metre,
// the distance milestones across runs and the distance unlock announcement.
#include <gtest/gtest.h>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "platform/core/log.h"
#include "tests/gameplay/support/gameplay_world.h"
#include "tests/support/analytics_front_stub.h"

namespace gameplay_test {
namespace {

class OdometerTest : public GameplayTest {
protected:
    OdometerTest() {
        ui = FakeUi::Create();
        // The stand-in front writes each event's name, which shows what was logged.
        testing_support::AnalyticsFrontStub::Create();
        Flow();
        Road();
    }
    FakeUi* ui = nullptr;
};

TEST_F(OdometerTest, TheOdometerStartsWhereTheCarIsPutAndIgnoresRespawns) {
    Q::GameSceneData* freeRoam = FreeRoam({0, 0, 150});
    CarController* car = PlayerCar({0, 0.2f, 300});
    Seconds(1);
    Q::VehicleStuntDetect* stunts = Stunts(*car);
    EXPECT_LT(stunts->currentTotalDistance, 0.5f);  // not the 300 m from the world origin

    ui->gas->pressing = true;
    Drive(*car, InputScript().Then(3, Gas()).Then(1, {}));
    Seconds(4);
    ui->gas->pressing = false;
    const float driven = stunts->currentTotalDistance;
    EXPECT_GT(driven, 20);

    freeRoam->RePostionVehicleToRandomSpawnPos({}, true);
    Seconds(4);
    EXPECT_NEAR(car->transform().position().z, 150, 1);
    EXPECT_NEAR(stunts->currentTotalDistance, driven, 2);  // the 150 m back were not driven
    EXPECT_FALSE(freeRoam->isRepostioning);
    EXPECT_EQ(ui->Count("ShowInitGameGUI true"), 1);
}

TEST_F(OdometerTest, PastTheFirstClimbCheckpointTheRestartOfferComesOnlyWhileItsControllerLives) {
    for (const bool controllerStays : {true, false}) {
        Q::GameSceneData* freeRoam = FreeRoam();
        freeRoam->currentCheckPointIndex = 1;
        Flow()->gameMode = Q::GAMEMODE::Climb;
        CarController* car = PlayerCar({0, 0.2f, 0});
        for (int i = 0; i < 100 && !freeRoam->isShowingRestartCheckPoint; ++i) Steps(1);
        ASSERT_TRUE(freeRoam->isShowingRestartCheckPoint);
        if (!controllerStays) engine::DestroyImmediate(&freeRoam->gameObject());
        Seconds(1);
        EXPECT_EQ(ui->Count("RestartCheckPointCountDown"), controllerStays ? 1 : 0) << controllerStays;
        ui->calls.clear();
        engine::DestroyImmediate(&car->gameObject());
        if (controllerStays) engine::DestroyImmediate(&freeRoam->gameObject());
    }
}

TEST_F(OdometerTest, WholeMetresReachTheStoreOnFocusLossPauseAndRemovalAndTheFractionIsKept) {
    FreeRoam();
    Q::GameDatas::SetDistance(1000);
    CarController* car = PlayerCar();
    Steps(2);
    Q::VehicleStuntDetect* stunts = Stunts(*car);
    stunts->currentTotalDistance = 12.75f;
    world().SetFocused(false);
    EXPECT_EQ(Q::GameDatas::Distance(), 1012);
    EXPECT_NEAR(stunts->currentTotalDistance, 0.75f, 1e-4f);
    stunts->currentTotalDistance += 3.5f;
    world().SetPaused(true);
    EXPECT_EQ(Q::GameDatas::Distance(), 1016);
    stunts->currentTotalDistance += 2.4f;
    engine::Destroy(&car->gameObject());
    Steps(1);
    EXPECT_EQ(Q::GameDatas::Distance(), 1018);
}

TEST_F(OdometerTest, TheCarsHelperObjectsGoWithIt) {
    FreeRoam();
    CarController* car = PlayerCar();
    Steps(2);
    engine::Ref<engine::Transform> up = Stunts(*car)->worldUp;
    engine::Ref<engine::GameObject> shadow = Stunts(*car)->hardShadowObject;
    ASSERT_TRUE(up && shadow);
    EXPECT_EQ(up->parent(), nullptr);  // detached at the first frame
    engine::Destroy(&car->gameObject());
    Steps(2);
    EXPECT_FALSE(up);
    EXPECT_FALSE(shadow);
}

TEST_F(OdometerTest, EachMilestoneIsLoggedOnceAcrossRunsAndOnlyForTheBandReached) {
    FreeRoam();
    engine::LogCapture log;
    Q::GameDatas::SetDistance(6200);
    CarController* car = PlayerCar();
    Seconds(1);
    EXPECT_EQ(engine::Prefs::GetString("HasSet6km"), "true");
    EXPECT_FALSE(engine::Prefs::HasKey("HasSet3km"));
    EXPECT_TRUE(log.Contains("Passed6km"));
    engine::Destroy(&car->gameObject());
    Steps(1);

    log.Clear();
    PlayerCar();  // the next car of the run, or of another run
    Seconds(1);
    EXPECT_FALSE(log.Contains("Passed6km"));

    Q::GameDatas::SetDistance(64000);
    Seconds(0.1f);
    EXPECT_TRUE(log.Contains("Passed50km"));
    EXPECT_FALSE(log.Contains("Passed9km"));
}

TEST_F(OdometerTest, PassingTheNextCarsDistanceAnnouncesItsUnlock) {
    FreeRoam();
    auto* catalogue = engine::GameObject::Create("Catalogue")->AddComponent<Q::DataManager>();
    auto row = std::make_shared<Q::VehicleUnlockInfo>();
    row->vehicleName = "Comet_Sprint_Vehicle";
    row->km = 2;
    catalogue->sortedVehicleInfoKm = {row};
    Q::GameDatas::SetDistance(1990);
    CarController* car = PlayerCar();
    Steps(5);
    EXPECT_EQ(Flow()->potentialUnlockVehicle, "");
    Stunts(*car)->currentTotalDistance = 20;
    Steps(1);
    EXPECT_EQ(Flow()->potentialUnlockVehicle, "Comet_Sprint_Vehicle");
    EXPECT_EQ(Q::GameDatas::CurrentUnlockVehicleCheck(), 1);
    Steps(5);
    EXPECT_EQ(Q::GameDatas::CurrentUnlockVehicleCheck(), 1);  // one car is announced once
}

}  // namespace
}  // namespace gameplay_test
