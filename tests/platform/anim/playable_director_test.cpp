#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/playable_director.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Game time in tenths of a second, as text.
std::string Tenths() { return std::to_string(Mathf::RoundToInt(Time::time() * 10)); }

// A caption switched by an activation track: notes its enable and disable hooks with the time. The
// trace is shared, since the hooks also run when the engine is torn down after the test.
class Caption : public Behaviour {
public:
    std::shared_ptr<Trace> trace;
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }

private:
    void Note(const std::string& what) {
        if (trace) trace->push_back(gameObject().name() + " " + what + " " + Tenths());
    }
};

// Callbacks capture the shared trace by value: a director still playing at the end of a test stops,
// and raises "stopped", when the engine is torn down.
class Directors : public testing_support::TestWorld {
protected:
    GameObject* holder = GameObject::Create("timeline");
    PlayableDirector* director = holder->AddComponent<PlayableDirector>();
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();

    GameObject* MakeCaption(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Caption>()->trace = trace;
        go->SetActive(false);
        trace->clear();
        return go;
    }
    std::function<void()> Note(std::string what) {
        return [t = trace, what] { t->push_back(what); };
    }
    std::function<void(PlayableDirector&)> NoteEvent(std::string what) {
        return [t = trace, what](PlayableDirector&) { t->push_back(what); };
    }
    long Count(const std::string& what) const { return std::count(trace->begin(), trace->end(), what); }
};

TEST_F(Directors, ActivationTracksSwitchObjectsAndFireTheirHooksAtTheSetTimes) {
    GameObject* three = MakeCaption("Three");
    GameObject* two = MakeCaption("Two");
    director->timeline.activationTracks = {
        {three, {{0, 1}}},
        {two, {{1, 2}, {3, 3.5f}}},
    };
    director->timeline.fixedDuration = 4;
    director->Play();
    EXPECT_TRUE(three->activeSelf());  // a clip at 0 switches at once
    Run(1.05f);
    Run(1.0f);
    Run(1.5f);
    EXPECT_EQ(*trace, (Trace{"Three on 0", "Three off 10", "Two on 10", "Two off 20", "Two on 30", "Two off 35"}));
    EXPECT_EQ(director->state(), PlayState::Playing);
    Run(0.5f);
    EXPECT_EQ(director->state(), PlayState::Stopped);
}

TEST_F(Directors, SignalsFireOnceAtTheirTime) {
    director->timeline.signals = {
        {0.5f, [t = trace] { t->push_back("half " + Tenths()); }}, {0, Note("start")}, {2, Note("end")}};
    director->Play();
    EXPECT_EQ(*trace, Trace{"start"});
    Run(0.45f);
    EXPECT_EQ(*trace, Trace{"start"});
    Run(0.1f);
    EXPECT_EQ(*trace, (Trace{"start", "half 5"}));
    director->Pause();
    Run(1);
    director->Resume();
    Run(3);
    EXPECT_EQ(*trace, (Trace{"start", "half 5", "end"}));
    EXPECT_EQ(director->state(), PlayState::Stopped);
    director->Play();  // a new run fires them again
    Run(3);
    EXPECT_EQ(trace->size(), 6u);
}

TEST_F(Directors, PlayedAndStoppedReportBothEndsAndTimeReadsBack) {
    director->timeline.fixedDuration = 1;
    director->played.Subscribe(NoteEvent("played"));
    director->stopped.Subscribe([t = trace](PlayableDirector& d) {
        t->push_back("stopped");
        EXPECT_EQ(d.time(), 0);
    });
    EXPECT_EQ(director->duration(), 1);
    director->Play();
    Frames(30);
    EXPECT_NEAR(director->time(), 0.5f, 1e-3f);
    director->Pause();
    EXPECT_EQ(director->state(), PlayState::Paused);
    Frames(30);
    EXPECT_NEAR(director->time(), 0.5f, 1e-3f);
    director->Play();  // resumes
    Frames(31);
    EXPECT_EQ(*trace, (Trace{"played", "stopped"}));
    EXPECT_EQ(director->state(), PlayState::Stopped);
}

TEST_F(Directors, GameTimeDrivesThePlayhead) {
    director->timeline.fixedDuration = 1;
    director->Play();
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(director->time(), 0);
    EXPECT_EQ(director->state(), PlayState::Playing);
}

TEST_F(Directors, PostPlaybackStatesApplyWhenStopped) {
    GameObject* revert = MakeCaption("Revert");
    GameObject* active = MakeCaption("Active");
    GameObject* inactive = MakeCaption("Inactive");
    GameObject* leave = MakeCaption("Leave");
    inactive->SetActive(true);
    director->timeline.activationTracks = {
        {revert, {{0, 5}}, PostPlaybackState::Revert},
        {active, {{4, 5}}, PostPlaybackState::Active},
        {inactive, {{0, 5}}, PostPlaybackState::Inactive},
        {leave, {{0, 5}}, PostPlaybackState::LeaveAsIs},
    };
    director->Play();
    Run(1);
    director->Stop();
    EXPECT_FALSE(revert->activeSelf());
    EXPECT_TRUE(active->activeSelf());
    EXPECT_FALSE(inactive->activeSelf());
    EXPECT_TRUE(leave->activeSelf());
}

TEST_F(Directors, PlayOnEnableStartsEachTimeAndDisablingStopsIt) {
    director->stopped.Subscribe(NoteEvent("stopped"));
    director->timeline.fixedDuration = 10;
    director->playOnEnable = true;
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(director->state(), PlayState::Playing);
    Run(1);
    holder->SetActive(false);
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_EQ(Count("stopped"), 1);
    holder->SetActive(true);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(director->time(), 0);
}

TEST_F(Directors, AStoppedHandlerMayDeactivateTheDirectorsObject) {
    director->timeline.fixedDuration = 0.5f;
    director->stopped.Subscribe([t = trace](PlayableDirector& d) {
        t->push_back("stopped");
        d.gameObject().SetActive(false);
    });
    director->Play();
    Run(1);
    EXPECT_EQ(Count("stopped"), 1);
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(Directors, ADisabledDirectorCannotPlay) {
    holder->SetActive(false);
    LogCapture log;
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled director cannot play"));
}

TEST_F(Directors, DestroyedTargetsReceiversAndSubscribersAreSkipped) {
    GameObject* caption = MakeCaption("Caption");
    GameObject* receiver = GameObject::Create("receiver");
    auto* owner = receiver->AddComponent<Caption>();
    director->timeline.activationTracks = {{caption, {{0.5f, 1}}}};
    director->timeline.signals = {{0.5f, *owner, Note("owned signal")}, {0.5f, Note("free signal")}};
    director->stopped.Subscribe(*owner, NoteEvent("owned stopped"));
    director->Play();
    DestroyImmediate(caption);
    DestroyImmediate(receiver);
    Run(2);
    EXPECT_EQ(*trace, Trace{"free signal"});
    EXPECT_EQ(director->state(), PlayState::Stopped);
}

TEST_F(Directors, ADirectorDestroyedWhilePlayingStopsAndIsNotSteppedAgain) {
    director->timeline.signals = {{0.5f, Note("signal")}};
    director->Play();
    Frames(5);
    Destroy(holder);
    Run(1);
    EXPECT_TRUE(trace->empty());
}

}  // namespace
