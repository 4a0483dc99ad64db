/*
 * Popup shows and closes run over simulated frames here, and the tests check when their events,
 * visibility and sounds happen. Each test builds a member with short steps, hands it to a popup,
 * starts a show or close and then runs the clock for a chosen time. What happened is read from the
 * event list, the member's active flag or the list of playing sounds. The time scale is shared by
 * the whole engine, so a pause has to be set after the popup is built and before the call under
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ui/popup/popup_fixture.h"

namespace ui_test {
namespace {

class PopupTimingTest : public PopupTest {
protected:
    // Seconds of game time from the member's onShow to its onEndShow for a single show step.
    float StepWait(const Q::Settings& step) {
        // With one show step and no other, the gap between the two events is that step's wait
        // alone.
        auto member = Member("Timed", {step});
        Q::PopupGUI& popup = Gui("Timed", {member});
        // If onShow fires and onEndShow does not, endedAt stays -1 and the result is -1 or less,
        // which no case accepts.
        float shownAt = -1, endedAt = -1;
        member->onShow += [&] { shownAt = engine::Time::time(); };
        member->onEndShow += [&] { endedAt = engine::Time::time(); };
        popup.ShowPopup("Timed");
        // Two seconds must outlast the longest wait measured here, the 1.5 s of the looped
        // sequence; a longer case needs a longer run.
        Run(2);
        return endedAt - shownAt;
    }
};

// What a step waits before the next one, by its activate type.
TEST_F(PopupTimingTest, AStepWaitsByItsActivateType) {
    constexpr float kFrame = 1.0f / 60.0f;
    struct Case {
        const char* name;
        Q::ACTIVATETYPE activate;
        bool loop;
        int loops;
        float expected;
    };
    // An ordinary sequence waits 0.5 s and three loops wait 3 * 0.5 = 1.5 s. A loop count of -1
    // has no end to wait for, so the next step may go on after one frame.
    const std::vector<Case> cases{
        {"sequence: the duration", Q::ACTIVATETYPE::Sequence, false, 0, 0.5f},
        {"sequence: duration times the loops", Q::ACTIVATETYPE::Sequence, true, 3, 1.5f},
        {"sequence: endless loops wait a frame", Q::ACTIVATETYPE::Sequence, true, -1, kFrame},
        {"delay: the kind's delay", Q::ACTIVATETYPE::Delay, false, 0, 0.2f},
        {"continuously: one frame", Q::ACTIVATETYPE::Continuously, false, 0, kFrame},
    };
    for (const Case& c : cases) {
        Q::Settings step = ScaleStep({1, 1}, {2, 2}, 0.5f);
        step.scaleActivate = c.activate;
        // Set for every case although just the Delay case expects it, so a type that wrongly used
        // the delay would measure 0.2 s and fail.
        step.delayTimeScale = 0.2f;
        step.loopScale = c.loop;
        step.loopCircleScale = c.loops;
        // Events can fire only on a frame, so a wait may be off by one frame; the extra 1% absorbs
        // float rounding.
        EXPECT_NEAR(StepWait(step), c.expected, kFrame * 1.01f) << c.name;
    }
    // Both events have to fall in the same frame, hence a tolerance far below one frame.
    EXPECT_NEAR(StepWait(NothingStep()), 0, 1e-6f) << "a nothing step does not wait";
}

// With the game paused, the real-time variants animate and hide; the game-time ones wait.
TEST_F(PopupTimingTest, RealTimeVariantsRunWhileTheGameIsPaused) {
    for (bool realTime : {false, true}) {
        const std::string name = realTime ? "RealTime" : "GameTime";
        auto member = Member(name, {ScaleStep({0, 0}, {1, 1}, 0.3f)}, {FadeStep(0, 0.3f)});
        member->showDelay = 0.2f;
        member->closeDelay = 0.2f;
        Q::PopupGUI& popup = Gui(name, {member});
        // Paused only now, so the whole show, its 0.2 s delay included, runs with game time
        // standing still.
        engine::Time::SetTimeScale(0);
        realTime ? popup.ShowPopupIgnoreTimeScale(name) : popup.ShowPopup(name);
        Run(1);
        // The game-time show announces its start at once and then hangs in its delay, so
        // onStartShow stays the last event and the object stays inactive.
        EXPECT_EQ(events.back(), realTime ? name + ".onEndShow" : name + ".onStartShow") << name;
        EXPECT_EQ(member->popupObject->activeSelf(), realTime) << name;
        // The game-time show is still waiting, so the clock runs for a second to finish it; the
        // close then starts from a shown member, and paused again.
        if (!realTime) {
            engine::Time::SetTimeScale(1);
            Run(1);
            engine::Time::SetTimeScale(0);
        }
        // Without this, back() could return an event of the show instead of one from the close.
        events.clear();
        realTime ? popup.ClosePopupIgnoreTimeScale(name) : popup.ClosePopup(name);
        Run(1);
        // The paused game-time close is stuck in its 0.2 s delay with the member still visible,
        // while the real-time one has faded and hidden it.
        EXPECT_EQ(member->popupObject->activeSelf(), !realTime) << name;
        EXPECT_EQ(events.back(), realTime ? name + ".onEndClose" : name + ".onStartClose") << name;
        engine::Time::SetTimeScale(1);
    }
}

// Which sound a member plays and after which delay, on show and on close.
TEST_F(PopupTimingTest, TheSoundStepPicksItsSoundAndDelay) {
    using Q::SoundName;
    Sounds();
    struct Case {
        const char* name;
        Q::SOUNDTRIGGER trigger;
        Q::SOUNDDELAY delayType;
        bool close;
        std::optional<SoundName> expected;
        float delay;
    };
    // Same uses startAndEndSound in both directions, Seperate uses startSound or endSound.
    // SeperateDelay takes soundDelayStart or soundDelayEnd, SameAsPopup takes showDelay or
    // closeDelay. None stays silent even with a delay set.
    const std::vector<Case> cases{
        {"same, own show delay", Q::SOUNDTRIGGER::Same, Q::SOUNDDELAY::SeperateDelay, false, SoundName::MoneyHit, 0.4f},
        {"same, own close delay", Q::SOUNDTRIGGER::Same, Q::SOUNDDELAY::SeperateDelay, true, SoundName::MoneyHit, 0.6f},
        {"separate show, show delay", Q::SOUNDTRIGGER::Seperate, Q::SOUNDDELAY::SameAsPopup, false,
         SoundName::ButtonClick, 0.2f},
        {"separate close, close delay", Q::SOUNDTRIGGER::Seperate, Q::SOUNDDELAY::SameAsPopup, true,
         SoundName::ColorChange, 0.3f},
        {"none", Q::SOUNDTRIGGER::None, Q::SOUNDDELAY::SeperateDelay, false, std::nullopt, 0.4f},
    };
    for (const Case& c : cases) {
        auto member = Member(c.name, {FadeStep(1, 0.05f)}, {FadeStep(0, 0.05f)});
        member->soundTrigger = c.trigger;
        member->soundDelayType = c.delayType;
        // The three sounds differ, and so do the four delays below, so a wrong pick shows up as a
        // wrong sound or a wrong moment.
        member->startAndEndSound = SoundName::MoneyHit;
        member->startSound = SoundName::ButtonClick;
        member->endSound = SoundName::ColorChange;
        member->soundDelayStart = 0.4f;
        member->soundDelayEnd = 0.6f;
        member->showDelay = 0.2f;
        member->closeDelay = 0.3f;
        Q::PopupGUI& popup = Gui(c.name, {member});
        // The member is switched on by hand for a close, because a real show would play its own
        // sound first.
        if (c.close) {
            member->popupObject->SetActive(true);
            popup.ClosePopup(c.name);
        } else {
            popup.ShowPopup(c.name);
        }
        // The sound must start inside a 0.06 s window around its delay: for 0.4 s, silent at 0.37
        // s and playing by 0.43 s.
        Run(c.delay - 0.03f);
        EXPECT_TRUE(Playing().empty()) << c.name;
        Run(0.06f);
        const std::vector<SoundName> expected = c.expected ? std::vector{*c.expected} : std::vector<SoundName>{};
        EXPECT_EQ(Playing(), expected) << c.name;
        // The next case begins by expecting silence, so this sound has to be over by then.
        Run(1);
    }
}

// The real-time show ignores the pause, but its sound delay does not: the member appears while the
// sound waits for game time to move.
TEST_F(PopupTimingTest, TheSoundDelayIsGameTimeEvenForTheRealTimeShow) {
    Sounds();
    auto member = Member("Paused", {FadeStep(1, 0.05f)});
    member->soundTrigger = Q::SOUNDTRIGGER::Same;
    member->startAndEndSound = Q::SoundName::ButtonClick;
    member->soundDelayStart = 0.1f;
    Gui("Paused", {member});
    engine::Time::SetTimeScale(0);
    gui->ShowPopupIgnoreTimeScale("Paused");
    // A second of paused frames is ten times the 0.1 s sound delay, so silence here means the
    // delay is not counted in real time.
    Run(1);
    EXPECT_TRUE(member->popupObject->activeSelf());
    EXPECT_TRUE(Playing().empty());
    engine::Time::SetTimeScale(1);
    // Just past the 0.1 s delay, which has to be counted in full after the pause ends.
    Run(0.12f);
    EXPECT_EQ(Playing(), std::vector{Q::SoundName::ButtonClick});
}

}  // namespace
}  // namespace ui_test
