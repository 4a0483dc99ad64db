// The arrival sequences after a load and the first start of the game.
#include <gtest/gtest.h>

#include "gameplay/flow/startup_sequence.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

using ArrivalTest = GameplayTest;

TEST_F(ArrivalTest, TheHomeArrivalWithoutBackgroundOpensTheHomeCanvasAtOnce) {
    FakeUi* ui = FakeUi::Create(Q::GUITEMPLATE::Loading);
    Q::GameManager* flow = Flow();
    flow->gameMode = Q::GAMEMODE::Hunting;
    flow->StartCoroutine(flow->IAfterLoadSceneHome(false, false, false));
    EXPECT_EQ(flow->gameMode, Q::GAMEMODE::FreeRoam);
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"ISwitchCanvas Home", "BlockCanvas false", "ShowInitHomeGUI"}));

    ui->calls.clear();
    flow->StartCoroutine(flow->IAfterLoadSceneHome(false, true, true));
    Seconds(1.2f);
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"CloseBackGround"}));
    Seconds(0.5f);
    EXPECT_EQ(ui->Count("ShowGarageHomeGUI"), 1);
}

TEST_F(ArrivalTest, TheGameArrivalOpensTheHudAndStartsTheLevel) {
    FakeUi* ui = FakeUi::Create(Q::GUITEMPLATE::Loading);
    Q::GameManager* flow = Flow();
    Load("Level");
    flow->StartCoroutine(flow->IAfterLoadSceneGame());
    Seconds(1.6f);
    EXPECT_EQ(ui->calls.back(), "ShowInitGameGUI true");
    EXPECT_EQ(ui->Count("CloseBackGround"), 1);
}

TEST_F(ArrivalTest, TheStartUpLoadsHomeSpawnsTheGarageCarAndFinishesTheUiSetUp) {
    FakeUi* ui = FakeUi::Create(Q::GUITEMPLATE::Loading);
    engine::SceneManager::Register("Loading", 0, [](engine::Scene) {
        engine::GameObject::Create("GameManager")->AddComponent<Q::GameManager>();
        engine::GameObject::Create("Start")->AddComponent<Q::StartupSequence>();
    });
    engine::SceneManager::LoadSceneAsync(0);
    Seconds(3);
    Q::GameManager* flow = Q::GameManager::Instance();
    EXPECT_TRUE(flow->homeSceneData);
    EXPECT_TRUE(flow->isInitGame);
    EXPECT_EQ(ui->Count("BlockCanvas true"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home");
    ASSERT_TRUE(engine::vehicle::VehicleManager::Get().activePlayerVehicle());
    EXPECT_FALSE(engine::FindObjectOfType<Q::StartupSequence>());
}

}  // namespace
}  // namespace gameplay_test
