// Delayed calls on the flow singleton, the timed editor events and the event channel asset.
#include <gtest/gtest.h>

#include "gameplay/flow/event_delay_caller.h"
#include "gameplay/flow/game_events.h"
#include "platform/core/time.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

using DelayedCallsTest = GameplayTest;

TEST_F(DelayedCallsTest, TwoStageDelaysFollowGameTimeOrRealTime) {
    Q::GameManager* flow = Flow();
    double first = -1, second = -1;
    // Builds a callback that writes the unscaled clock into the given slot. It holds a reference
    // to the slot, so both doubles must live until the pending calls have run. A slot still at -1
    // means its callback has not come.
    auto at = [&](double& slot) { return [&slot] { slot = engine::Time::unscaledTimeAsDouble(); }; };
    // The second delay starts when the first ends: 1.5 s, then 1.5 + 4 = 5.5 s. The expected times
    // are absolute, so they rely on the clock being near zero at the start of the test.
    flow->DelayFucns(1.5f, 4, at(first), at(second));
    Seconds(6);
    EXPECT_NEAR(first, 1.5, 0.03);
    EXPECT_NEAR(second, 5.5, 0.05);

    engine::Time::SetTimeScale(0.25f);
    const double start = engine::Time::unscaledTimeAsDouble();
    first = second = -1;
    flow->DelayFucns(1.5f, 4, at(first), at(second));
    // Seconds counts real time, not scaled time, so 23 s is enough for the 5.5 / 0.25 = 22 s that
    // both stages take.
    Seconds(23);
    EXPECT_NEAR(second - start, 22, 0.1);  // 5.5 s of game time at a quarter speed

    first = -1;
    // The last argument selects real time. The call starts 23 s after start and is due 2 s later;
    // in game time at a quarter speed it would need 8 s, and the slot would still hold -1 after
    // the 2.1 s below.
    flow->DelayFucn(2, at(first), true);  // real time
    Seconds(2.1f);
    EXPECT_NEAR(first - start, 23 + 2, 0.1);
}

TEST_F(DelayedCallsTest, DelayedCallsOutliveASceneChangeButNotTheirOwner) {
    Flow();
    Load("Dock");
    // A Ref turns false once its object is destroyed, which lets the last check prove that the
    // dock's controller really went with its scene.
    engine::Ref<Q::GameSceneData> dockController = Flow()->gameSceneData;
    ASSERT_TRUE(dockController);
    int ran = 0, ranForDock = 0;
    Flow()->DelayFucn(3, [&] { ++ran; });
    // Same delay as the call above, but bound to the controller of the scene about to be left; the
    // owner is the one difference between the two outcomes.
    Flow()->DelayFucn(*dockController, 3, [&] { ++ranForDock; });
    Load("Home");
    Seconds(3);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranForDock, 0);
    EXPECT_FALSE(dockController);
}

TEST_F(DelayedCallsTest, AnOwnerDestroyedBeforeTheDelayEndsIsNotCalledBack) {
    Q::GameManager* flow = Flow();
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    int single = 0, first = 0, second = 0, unowned = 0;
    flow->DelayFucn(*owner, 1, [&] { ++single; });
    // Due at 0.5 s and 1.5 s of real time. Destroying the owner at 0.75 s therefore falls after
    // the first stage and before the second, and also before the single call due at 1 s.
    flow->DelayFucns(*owner, 0.5f, 1, [&] { ++first; }, [&] { ++second; }, true);
    flow->DelayFucn(1, [&] { ++unowned; });
    Seconds(0.75f);
    EXPECT_EQ(first, 1);  // the owner still lives
    engine::Destroy(owner);
    // Brings the total to 1.75 s, past every due time in the test, so a zero below means cancelled
    // and not merely late.
    Seconds(1);
    EXPECT_EQ(single, 0);
    EXPECT_EQ(second, 0);  // gone between the two stages
    EXPECT_EQ(unowned, 1);
}

TEST_F(DelayedCallsTest, TimedEditorEventsCallThenRemoveTheirObjectAndStopWithIt) {
    auto build = [](const char* name) {
        // The entries are sized and filled inside the construction scope, before build returns.
        // The handlers are added by the caller afterwards, while no time has passed yet.
        engine::ConstructionScope scope;
        auto* caller = engine::GameObject::Create(name)->AddComponent<Q::EventDelayCaller>();
        caller->eventDelays.resize(2);
        caller->eventDelays[0].timeDelay = 1;
        caller->eventDelays[1].timeDelay = 2;
        caller->eventDelays[1].type = Q::TYPEOFF::Destroy;
        return caller;
    };
    Q::EventDelayCaller* caller = build("Timed");
    int first = 0, second = 0;
    *caller->eventDelays[0].onDelay += [&] { ++first; };
    *caller->eventDelays[1].onDelay += [&] { ++second; };
    // Watches the object without keeping it alive: the second entry has the Destroy type, so at 2
    // s its handler must run first and the object must go after it.
    engine::Ref<engine::GameObject> object = &caller->gameObject();
    Seconds(1.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Seconds(1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(object);

    Q::EventDelayCaller* stopped = build("Stopped");
    *stopped->eventDelays[1].onDelay += [&] { ++second; };
    Seconds(1.5f);
    // At 1.5 s the first entry is past and the second is still 0.5 s away. The counter is shared
    // with the first caller, so it stays at 1 here and reaches 2 after the restart.
    stopped->gameObject().SetActive(false);
    Seconds(1);
    EXPECT_EQ(second, 1);  // deactivated before 2 s: the rest never runs
    stopped->gameObject().SetActive(true);  // enabled again: every entry starts again
    Seconds(2.1f);
    EXPECT_EQ(second, 2);
}

TEST_F(DelayedCallsTest, AnEventChannelRaisesItsLiveListenersInOrder) {
    auto channel = std::make_shared<Q::GameEvents>();
    std::vector<std::string> raised;
    auto listen = [&](const char* name) {
        engine::ConstructionScope scope;
        auto* listener = engine::GameObject::Create(name)->AddComponent<Q::GameEventsListener>();
        // The channel is assigned inside the scope, before listen returns. The handler copies the
        // name pointer, which stays valid because the names are string literals.
        listener->_gameEvent = channel;
        listener->_editorEvent += [&raised, name] { raised.push_back(name); };
        return listener;
    };
    listen("A");
    Q::GameEventsListener* b = listen("B");
    listen("C");
    channel->Invoke(nullptr);
    engine::Destroy(&b->gameObject());
    // The step lets the destruction take effect, after which B must have left the channel by
    // itself: nothing here removes it by hand.
    Steps(1);
    EXPECT_EQ(channel->listenerCount(), 2u);
    channel->Invoke(nullptr);
    EXPECT_EQ(raised, (std::vector<std::string>{"A", "B", "C", "A", "C"}));
}

}  // namespace
}  // namespace gameplay_test
