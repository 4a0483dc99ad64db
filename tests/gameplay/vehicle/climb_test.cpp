// The car in a climb: the push up a climb while the body hangs on the track, the fall check that
// ends the climb or offers the checkpoint restart, and the prize at the top.
#include <gtest/gtest.h>

#include "foundation/settings/game_datas.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

class ClimbTest : public GameplayTest {
protected:
    ClimbTest() {
        ui = FakeUi::Create();
        Flow()->gameMode = Q::GAMEMODE::Climb;
        freeRoam = FreeRoam();
        Road();
    }
    FakeUi* ui = nullptr;
    Q::GameSceneData* freeRoam = nullptr;
};

// On its roof the rear wheels hang and the body touches the track: with the gas pressed a climb
// pushes the car along its forward direction; free roam does not.
TEST_F(ClimbTest, WithTheGasPressedAClimbPushesACarWhoseRearWheelsHang) {
    for (Q::GAMEMODE mode : {Q::GAMEMODE::Climb, Q::GAMEMODE::FreeRoam}) {
        SCOPED_TRACE(Base::EnumName(mode));
        Flow()->gameMode = mode;
        CarController* car = PlayerCar({0, 2, 0}, Quaternion::Euler(0, 0, 180));
        Seconds(2);
        ASSERT_TRUE(Stunts(*car)->isVehicleGrounded);
        ASSERT_FALSE(Stunts(*car)->isRearWheelGrounded());
        const float start = car->transform().position().z;
        ui->gas->pressing = true;
        Seconds(2);
        ui->gas->pressing = false;
        const float pushed = car->transform().position().z - start;
        if (mode == Q::GAMEMODE::Climb) {
            EXPECT_GT(pushed, 1);
        } else {
            EXPECT_NEAR(pushed, 0, 0.1f);
        }
        engine::DestroyImmediate(&car->gameObject());
    }
}

struct Fall {
    const char* what;
    int checkPointIndex;
    Vector3 firstCheckPoint;
    bool onRoad;
    bool endsTheClimb;
    bool offersRestart;
};

class ClimbFallTest : public ClimbTest, public testing::WithParamInterface<Fall> {};

TEST_P(ClimbFallTest, TheCarDownOnTheRoadEndsTheClimbOrOffersTheCheckpointRestart) {
    const Fall& fall = GetParam();
    if (!fall.onRoad) Slab("Floor", {0, 0.5f, 0}, {20, 1, 20}, 0);
    engine::GameObject* first = engine::GameObject::Create("FirstCheckPoint");
    first->transform().SetPosition(fall.firstCheckPoint);
    freeRoam->firstCheckPointPos = first;
    freeRoam->currentCheckPointIndex = fall.checkPointIndex;
    PlayerCar({0, fall.onRoad ? 1.0f : 2.0f, 0});
    Seconds(2);
    EXPECT_EQ(Flow()->gameMode, fall.endsTheClimb ? Q::GAMEMODE::FreeRoam : Q::GAMEMODE::Climb) << fall.what;
    EXPECT_EQ(freeRoam->isShowingRestartCheckPoint, fall.offersRestart) << fall.what;
    EXPECT_EQ(ui->Count("RestartCheckPointCountDown"), fall.offersRestart ? 1 : 0) << fall.what << ": once, 0.5 s later";
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ClimbFallTest,
    testing::Values(Fall{"before the first checkpoint, far from it", 0, {0, 0, 40}, true, true, false},
                    Fall{"before the first checkpoint, near it", 0, {0, 0, 10}, true, false, false},
                    Fall{"past the first checkpoint", 1, {0, 0, 40}, true, false, true},
                    Fall{"past the first checkpoint, off the road", 1, {0, 0, 40}, false, false, false}));

TEST_F(ClimbTest, ThePrizeCountsTheClimbOnceAndFreezesTheCar) {
    for (bool climb1 : {true, false}) {
        SCOPED_TRACE(climb1 ? "first climb" : "second climb");
        Q::GameDatas::SetCurrentLevelClimb1(3);
        Q::GameDatas::SetCurrentLevelClimb2(5);
        Flow()->isClimb1 = climb1;
        ui->calls.clear();
        Trigger("PrizeClimb", {0, 1, 15}, {20, 4, 1});
        Trigger("PrizeClimb", {0, 1, 16}, {20, 4, 1});
        CarController* car = PlayerCar();
        Drive(*car, InputScript().Then(6, Gas()));
        for (int i = 0; i < 300 && ui->Count("ShowInitGameGUI false") == 0; ++i) Steps(1);
        EXPECT_EQ(Q::GameDatas::CurrentLevelClimb1(), climb1 ? 4 : 3);
        EXPECT_EQ(Q::GameDatas::CurrentLevelClimb2(), climb1 ? 5 : 6);
        EXPECT_EQ(ui->Count("ShowInitGameGUI false"), 1);
        EXPECT_TRUE(car->rigidbody()->isKinematic());
        EXPECT_TRUE(Stunts(*car)->checkClimbPrize);
        Seconds(1);
        EXPECT_EQ(ui->Count("ShowInitGameGUI false"), 1) << "the second prize volume does nothing";
        EXPECT_EQ(Q::GameDatas::CurrentLevelClimb1() + Q::GameDatas::CurrentLevelClimb2(), 9);
        for (const char* name : {"Volume PrizeClimb", "Volume PrizeClimb"})
            engine::DestroyImmediate(engine::GameObject::Find(name));
        engine::DestroyImmediate(&car->gameObject());
    }
}

}  // namespace
}  // namespace gameplay_test
