#include "foundation/state/game_state_manager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/state/game_state_listener.h"
#include "tests/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using Base::GameState;
using Base::GameStateManager;

class GameStateTest : public FoundationTest {
protected:
    struct Change {
        GameState current;
        GameState last;
        std::string data;
        bool operator==(const Change&) const = default;
    };
    void Record() {
        subscription_ = GameStateManager::OnGameStateChanged.Scoped([this](GameState c, GameState l, const std::any& d) {
            changes.push_back({c, l, d.has_value() ? std::any_cast<std::string>(d) : ""});
        });
    }
    std::vector<Change> changes;

private:
    engine::Subscription subscription_;
};

TEST_F(GameStateTest, WithoutAManagerTheStateReadsNoneAndTransitionsFail) {
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    EXPECT_EQ(GameStateManager::Last(), GameState::None);
    GameStateManager::SetCurrentState(GameState::Play);
    GameStateManager::Pause();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    try {
        GameStateManager::Play();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "GameStateManager could not find the GameStateManager object. Please ensure you have added the "
                     "Base/GameStateManager Prefab to your scene.");
    }
}

TEST_F(GameStateTest, ChangesAreLoggedAndBroadcastOnce) {
    engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    Record();
    engine::LogCapture capture;
    GameStateManager::Main(false, std::string("menu"));
    GameStateManager::SetCurrentState(GameState::Main);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "StateChanged: None --> Main"));
    EXPECT_EQ(capture.Lines().size(), 1u) << "setting the same state again logs nothing";
    EXPECT_EQ(changes, (std::vector<Change>{{GameState::Main, GameState::None, "menu"}}));
    EXPECT_EQ(GameStateManager::Last(), GameState::None);
}

TEST_F(GameStateTest, ForcedMainPassesThroughNoneWithThePreviousData) {
    engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    GameStateManager::Play(std::string("y"));
    Record();
    GameStateManager::Main(true, std::string("x"));
    EXPECT_EQ(changes, (std::vector<Change>{{GameState::None, GameState::Play, "y"}, {GameState::Main, GameState::None, "x"}}));
}

TEST_F(GameStateTest, EveryTransitionEntersItsState) {
    engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    const std::vector<std::pair<std::function<void()>, GameState>> cases{
        {[] { GameStateManager::Load(); }, GameState::Load},
        {[] { GameStateManager::Init(); }, GameState::Init},
        {[] { GameStateManager::Ready(); }, GameState::Ready},
        {[] { GameStateManager::Play(); }, GameState::Play},
        {[] { GameStateManager::Pause(); }, GameState::Pause},
        {[] { GameStateManager::Restart(); }, GameState::Restart},
        {[] { GameStateManager::Revice(true); }, GameState::ReviceCheckPoint},
        {[] { GameStateManager::Revice(false); }, GameState::ReviceContinue},
        {[] { GameStateManager::WaitGameOver(); }, GameState::WaitGameOver},
        {[] { GameStateManager::GameOver(); }, GameState::GameOver},
        {[] { GameStateManager::WaitComplete(); }, GameState::WaitComplete},
        {[] { GameStateManager::Complete(); }, GameState::Complete},
        {[] { GameStateManager::Next(); }, GameState::Next},
        {[] { GameStateManager::Shop(); }, GameState::Shop},
        {[] { GameStateManager::Other(); }, GameState::Other},
    };
    for (const auto& [enter, state] : cases) {
        enter();
        EXPECT_EQ(GameStateManager::CurrentState(), state) << Base::EnumName(state);
    }
    engine::LogCapture capture;
    GameStateManager::SetCurrentState(GameState::Tutorial);
    EXPECT_TRUE(capture.Contains("StateChanged: Other --> Tutorial"));
}

TEST_F(GameStateTest, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    auto* first = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    engine::GameObject::Create("GameStateManager (1)")->AddComponent<GameStateManager>();
    Frames(1);
    EXPECT_EQ(GameStateManager::instance.get(), first);
    EXPECT_TRUE(first->gameObject().IsPersistent());
    EXPECT_EQ(engine::FindObjectsOfType<GameStateManager>().size(), 1u);
}

TEST_F(GameStateTest, ListenersFireOnTheirStateAndWhileDisabledOnlyWhenAsked) {
    engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    struct Case {
        bool enabled;
        bool listeningOnDisable;
        int fired;
    };
    for (const Case& c : std::vector<Case>{{true, false, 1}, {false, true, 1}, {false, false, 0}}) {
        auto* listener = engine::GameObject::Create("Listener")->AddComponent<Base::GameStateListener>();
        listener->state = GameState::Complete;
        listener->listeningOnDisable = c.listeningOnDisable;
        listener->SetEnabled(c.enabled);
        int fired = 0;
        auto subscription = listener->onStateChanged.Scoped([&] { ++fired; });
        GameStateManager::Play();
        GameStateManager::Complete();
        EXPECT_EQ(fired, c.fired) << "enabled " << c.enabled << ", listening while disabled " << c.listeningOnDisable;
        engine::DestroyImmediate(&listener->gameObject());
        GameStateManager::Play();
    }
}

TEST_F(GameStateTest, ADestroyedListenerIsNoLongerCalled) {
    engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<Base::GameStateListener>();
    listener->state = GameState::Play;
    const size_t before = GameStateManager::OnGameStateChanged.count();
    engine::Destroy(&listener->gameObject());
    Frames(1);
    EXPECT_EQ(GameStateManager::OnGameStateChanged.count(), before - 1);
    GameStateManager::Play();
}

}  // namespace
}  // namespace foundation_test
