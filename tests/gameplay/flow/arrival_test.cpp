// The arrival sequences after a load.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gameplay_test
