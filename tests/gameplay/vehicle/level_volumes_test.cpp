// What the trigger volumes do to the car: the finish and fail decisions of the challenge levels, the
// start area, the money burst and the out-of-bounds respawn.
#include <gtest/gtest.h>

#include "gameplay/effects/effect_manager.h"
#include "gameplay/flow/container_check.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

class LevelVolumesTest : public GameplayTest {
protected:
    LevelVolumesTest() {
        ui = FakeUi::Create();
        Flow();
        Road();
    }
    // A level being played, in the mode and with the finish rule given.
    Q::GameModeBase* Level(Q::GAMEMODE mode, Q::REQUIRETYPE finish) {
        auto* level = engine::GameObject::Create("Level")->AddComponent<Q::GameModeBase>();
        level->isInGameMode = true;
        Flow()->gameModeBase = level;
        Flow()->gameMode = mode;
        Flow()->currentLevelRequire.finishType = finish;
        return level;
    }
    // Drives the car straight ahead through whatever stands on the road.
    CarController* DriveThrough() {
        CarController* car = PlayerCar();
        Drive(*car, InputScript().Then(6, Gas()));
        Seconds(6);
        return car;
    }
    FakeUi* ui = nullptr;
};

TEST_F(LevelVolumesTest, TheFinishVolumeDecidesOnceAndALaterOutVolumeChangesNothing) {
    Level(Q::GAMEMODE::MegaStunt, Q::REQUIRETYPE::TriggerHit);
    Trigger("TriggerOut", {0, 1, 10}, {20, 4, 1});
    Trigger("LevelFinish", {0, 1, 25}, {20, 4, 1});
    Trigger("LevelOut", {0, 1, 40}, {20, 4, 1});
    CarController* car = DriveThrough();
    EXPECT_TRUE(Flow()->isOutStartLevel);
    EXPECT_EQ(ui->Count("ShowFinish"), 1);
    EXPECT_EQ(ui->Count("ShowFailed"), 0);
    EXPECT_TRUE(Stunts(*car)->isShowingFinish);
    EXPECT_FALSE(Stunts(*car)->isShowingFailed);
}

TEST_F(LevelVolumesTest, InAHitCountLevelAnyVolumeButTheWinFailsTheLevelEvenAContainer) {
    Level(Q::GAMEMODE::JumpChalenge, Q::REQUIRETYPE::TriggerHitCount);
    Trigger("Container", {0, 1, 15}, {20, 4, 1});
    Trigger("LevelWin", {0, 1, 30}, {20, 4, 1});
    CarController* car = DriveThrough();
    EXPECT_EQ(ui->Count("ShowFailed"), 1);
    EXPECT_EQ(ui->Count("ShowFinish"), 0);  // decided already
    EXPECT_TRUE(Stunts(*car)->isShowingFailed);
}

// A trigger-hit jump level decides when the car, out of the start area, first touches the road: won
// when it has passed more than one container, lost otherwise.
struct JumpLanding {
    std::vector<int> containers;  // numbers of the containers on the way, in order
    int containerPass;
    const char* decision;
};

class JumpLevelLandingTest : public LevelVolumesTest, public testing::WithParamInterface<JumpLanding> {};

TEST_P(JumpLevelLandingTest, TheLandingDecidesByTheContainersPassed) {
    Level(Q::GAMEMODE::JumpChalenge, Q::REQUIRETYPE::TriggerHit);
    float z = 10;
    std::vector<Q::ContainerCheck*> containers;
    for (int id : GetParam().containers) {
        engine::BoxCollider* volume = Trigger("Container", {0, 1, z}, {20, 4, 1});
        containers.push_back(volume->gameObject().AddComponent<Q::ContainerCheck>());
        containers.back()->id = id;
        z += 10;
    }
    Trigger("TriggerOut", {0, 1, z}, {20, 4, 1});
    Trigger("Container", {0, 1, z + 10}, {20, 4, 1})->gameObject().AddComponent<Q::ContainerCheck>()->id = 9;
    CarController* car = DriveThrough();

    EXPECT_EQ(Flow()->containerPass, GetParam().containerPass) << "a container after the decision counts for nothing";
    for (Q::ContainerCheck* container : containers) EXPECT_TRUE(container->hasCheck);
    for (int id : GetParam().containers) EXPECT_EQ(ui->Count("ShowTextAnim " + std::to_string(id)), 1);
    EXPECT_EQ(ui->Count("ShowTextAnim 9"), 0);
    EXPECT_EQ(ui->Count("ShowFinish") + ui->Count("ShowFailed"), 1);
    EXPECT_EQ(ui->Count(GetParam().decision), 1);
    EXPECT_TRUE(Stunts(*car)->hasShow);
}

INSTANTIATE_TEST_SUITE_P(Containers, JumpLevelLandingTest,
                         testing::Values(JumpLanding{{1, 2}, 2, "ShowFinish"}, JumpLanding{{1}, 1, "ShowFailed"},
                                         JumpLanding{{}, 0, "ShowFailed"}));

TEST_F(LevelVolumesTest, OutsideAGameModeTheLevelVolumesDoNothing) {
    Level(Q::GAMEMODE::FreeRoam, Q::REQUIRETYPE::TriggerHit);
    Trigger("LevelFinish", {0, 1, 15}, {20, 4, 1});
    Trigger("TriggerOut", {0, 1, 25}, {20, 4, 1});
    DriveThrough();
    EXPECT_EQ(ui->Count("ShowFinish"), 0);
    EXPECT_FALSE(Flow()->isOutStartLevel);
}

TEST_F(LevelVolumesTest, AMoneyPickupBurstsMoneyForThreeSeconds) {
    auto* effects = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    engine::Prefabs::Register("Burst", [](engine::Transform* parent) { return engine::GameObject::Create("Burst", parent); });
    effects->moneyBlastEffect = engine::Prefab("Burst");
    Trigger("Money", {0, 1, 15}, {4, 2, 1});
    CarController* car = PlayerCar();
    Drive(*car, InputScript().Then(3, Gas()));
    bool burst = false;
    for (int i = 0; i < 150 && !burst; ++i) {
        Steps(1);
        burst = engine::GameObject::Find("Burst") != nullptr;
    }
    ASSERT_TRUE(burst);
    EXPECT_NEAR(engine::GameObject::Find("Burst")->transform().position().z, 14.5f, 0.01f);  // the volume's near side
    Seconds(3.1f);
    EXPECT_FALSE(engine::GameObject::Find("Burst"));
}

TEST_F(LevelVolumesTest, LeavingTheWorldRespawnsTheCarAtTheSpawnPoint) {
    Q::GameSceneData* freeRoam = FreeRoam({0, 0, 0});
    Trigger("Outside", {0, -10, 0}, {2000, 10, 2000});
    CarController* car = PlayerCar({300, 5, 0});  // off the road: it falls
    Seconds(2);
    EXPECT_TRUE(freeRoam->canCheckGround);
    Seconds(4);
    EXPECT_FALSE(freeRoam->canCheckGround);
    EXPECT_NEAR(car->transform().position().x, 0, 0.5f);
    EXPECT_GT(car->transform().position().y, -1);
    EXPECT_EQ(ui->Count("ShowBackground"), 1);
    EXPECT_EQ(ui->Count("CloseBackGround"), 1);
}

}  // namespace
}  // namespace gameplay_test
