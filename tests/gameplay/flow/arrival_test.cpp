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

// A level controller that counts its starts.
class CountingLevel : public Q::GameModeBase {
public:
    int starts = 0;
    void StartGameMode() override { ++starts; }
};

TEST_F(ArrivalTest, TheGameArrivalOpensTheHudAndStartsTheLevel) {
    engine::SceneManager::Register("Level", 3, [](engine::Scene) {
        engine::GameObject::Create("Level")->AddComponent<CountingLevel>();
    });
    FakeUi* ui = FakeUi::Create(Q::GUITEMPLATE::Loading);
    Q::GameManager* flow = Flow();
    Load("Level");
    auto* level = dynamic_cast<CountingLevel*>(flow->gameModeBase.get());
    ASSERT_TRUE(level);
    flow->StartCoroutine(flow->IAfterLoadSceneGame());
    Seconds(1.45f);
    EXPECT_EQ(level->starts, 0) << "not before the background has closed and the canvas opened";
    Seconds(0.15f);
    EXPECT_EQ(ui->calls.back(), "ShowInitGameGUI true");
    EXPECT_EQ(ui->Count("CloseBackGround"), 1);
    EXPECT_EQ(level->starts, 1);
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
