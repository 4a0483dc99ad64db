/*
 * Runs whole shows and closes and checks the order and timing of events along with active flags,
 * parents, scale and alpha. The first member starts inside the call and each later one a frame
 * after the one before it, while a member's own steps wait for each other, so the sequences of
 * several members overlap. The tests advance time in small amounts to look inside a step, or in
 * amounts well past the last step to look at the result. The remaining cases cover what skips a
 * member, ends a close early or stops a running sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/ui/popup/popup_fixture.h"

namespace ui_test {
namespace {

using testing::ElementsAre;

class PopupSequenceTest : public PopupTest {
protected:
    // Two steps: a scale from 0 to 1, then a fade to 0.5, each 0.1 s long.
    std::shared_ptr<Q::PopupData> TwoStepMember(const std::string& name) {
        // The show takes about 0.2 s and the close about 0.1 s, so the runs of 0.5 s used below
        // outlast either one, even with members starting a frame apart.
        return Member(name, {ScaleStep({0, 0}, {1, 1}, 0.1f), FadeStep(0.5f, 0.1f)},
                      {MoveStep(Q::MOVEEFFECT::FromBelow, 0.1f)});
    }
    // Event names with the frame they happened in, relative to the first.
    std::vector<std::string> frameOf;
};

TEST_F(PopupSequenceTest, ShowStartsMembersOneFrameApartAndRunsEachMembersStepsInOrder) {
    auto a = TwoStepMember("A");
    auto b = TwoStepMember("B");
    Gui("Group", {a, b});
    const int64_t first = engine::Time::frameCount();
    // The engine holds the same shared member, so a handler added after Gui is still called. It
    // joins the recording handler and does not replace it.
    a->onStartShow += [&] { frameOf.push_back("A@" + std::to_string(engine::Time::frameCount() - first)); };
    b->onStartShow += [&] { frameOf.push_back("B@" + std::to_string(engine::Time::frameCount() - first)); };

    gui->ShowPopup("Group");
    EXPECT_THAT(events, ElementsAre("A.onStartShow")) << "the first member starts inside the call";
    Frames(1);
    EXPECT_THAT(frameOf, ElementsAre("A@0", "B@1"));
    EXPECT_TRUE(a->popupObject->activeSelf());
    EXPECT_EQ(a->popupObject->transform().parent(), &spawn->transform());

    // Roughly half of the 0.1 s scale step has passed, so the scale lies strictly between its ends
    // while alpha is still untouched.
    Run(0.05f);  // inside the scale step; the fade has not started
    const float scale = RectOf(*a).localScale().x;
    EXPECT_GT(scale, 0);
    EXPECT_LT(scale, 1);
    EXPECT_FLOAT_EQ(a->popupObject->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    // About 0.17 s after the call: the scale ended at 0.1 s and the fade runs until 0.2 s, so one
    // is final and the other is partway.
    Run(0.1f);  // inside the fade
    EXPECT_FLOAT_EQ(RectOf(*a).localScale().x, 1);
    EXPECT_LT(a->popupObject->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    Run(0.2f);
    EXPECT_FLOAT_EQ(a->popupObject->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    // B starts one frame after A, long before A's 0.2 s of steps are over, so both members have
    // begun before either ends.
    EXPECT_THAT(events, ElementsAre("A.onStartShow", "A.onShow", "B.onStartShow", "B.onShow", "A.onEndShow",
                                    "B.onEndShow"));
}

TEST_F(PopupSequenceTest, CloseRunsMembersOneFrameApartAndPutsEachBackWhereItsShowFoundIt) {
    auto a = TwoStepMember("A");
    auto b = TwoStepMember("B");
    Gui("Group", {a, b});
    gui->ShowPopup("Group");
    Run(0.5f);
    // Drops the show's events so that the lists below hold the close alone.
    events.clear();

    const int64_t first = engine::Time::frameCount();
    b->onStartClose += [&] { frameOf.push_back("B@" + std::to_string(engine::Time::frameCount() - first)); };
    gui->ClosePopup("Group");
    EXPECT_THAT(events, ElementsAre("A.onStartClose"));
    Run(0.5f);
    EXPECT_THAT(frameOf, ElementsAre("B@1"));
    EXPECT_THAT(events, ElementsAre("A.onStartClose", "A.onClose", "B.onStartClose", "B.onClose", "A.onEndClose",
                                    "B.onEndClose"));
    for (const auto& member : {a, b}) {
        EXPECT_FALSE(member->popupObject->activeSelf());
        EXPECT_EQ(member->popupObject->transform().parent(), &canvas->transform());
        // The close step moved the member to y = -1100, so finding it at (10, 20) proves that the
        // position was put back after the move and not merely left alone.
        ExpectNear(RectOf(*member).localPosition(), kStart, 1e-3f, "restored position");
        ExpectNear(RectOf(*member).localScale(), {1, 1, 1}, 1e-3f, "scale at the show");
    }
}

TEST_F(PopupSequenceTest, CloseEndsAtTheFirstMemberThatIsNotShown) {
    Sounds();
    auto a = TwoStepMember("A");
    auto b = TwoStepMember("B");
    auto c = TwoStepMember("C");
    for (auto& member : {a, b, c}) {
        member->soundTrigger = Q::SOUNDTRIGGER::Same;
        member->startAndEndSound = Q::SoundName::ButtonClick;
    }
    Gui("Group", {a, b, c});
    // Only the active flags are set, with no show before them, which is enough for the close to
    // treat A and C as shown. B stays inactive between them.
    a->popupObject->SetActive(true);
    c->popupObject->SetActive(true);
    gui->ClosePopup("Group");
    // Three members would take their turns at frames 0, 1 and 2, so four frames leave room for a
    // click from B or C if the close went on past B.
    Frames(4);
    EXPECT_THAT(Playing(), ElementsAre(Q::SoundName::ButtonClick)) << "A's click only";
    Run(0.5f);
    EXPECT_THAT(events, ElementsAre("A.onStartClose", "A.onClose", "A.onEndClose"));
    // C is active but comes after B, where the close ended, so it is never reached.
    EXPECT_TRUE(c->popupObject->activeSelf());

    events.clear();
    // The first close hid A, so this one ends at its very first member even though C is still
    // shown.
    gui->ClosePopup("Group");
    Run(0.5f);
    EXPECT_THAT(events, testing::IsEmpty()) << "a first member that is not shown closes nothing";
}

// How a close ends by its last step: disabled after that step's kind delay, or left shown.
TEST_F(PopupSequenceTest, TheLastCloseStepDecidesWhetherAndWhenTheMemberIsHidden) {
    // The loop is finite, two rounds of 0.1 s, yet the member is still shown 3 s later: the flag
    // decides, not whether the loop has run out.
    Q::Settings looping = ScaleStep({1, 1}, {2, 2}, 0.1f);
    looping.loopScale = true;
    looping.loopCircleScale = 2;
    // The step is a move but carries the fade's loop flag, showing that the flags are read without
    // regard to the step's kind.
    Q::Settings loopFlagOfAnotherKind = MoveStep(Q::MOVEEFFECT::FromBelow, 0.1f);
    loopFlagOfAnotherKind.loopFade = true;
    struct Case {
        const char* name;
        std::vector<Q::Settings> close;
        std::optional<float> hiddenAfter;  // seconds after the close; none: stays shown
    };
    // The first case hides at 0.1 + 0.3 = 0.4 s and is checked at about 0.35 and 0.45 s. The
    // second adds two frames of 1/60 s to the move, about 0.13 s, and is checked at about 0.08 and
    // 0.18 s. In the last case the final step is a plain fade, so it is the custom move before it
    // that keeps the member shown.
    const std::vector<Case> cases{
        {"edge move, then its delay", {MoveStep(Q::MOVEEFFECT::FromBelow, 0.1f, 0.3f)}, 0.4f},
        {"nothing: one frame later", {MoveStep(Q::MOVEEFFECT::FromBelow, 0.1f), NothingStep()}, 0.1f + 2 / 60.0f},
        {"looping last step", {looping}, std::nullopt},
        {"any loop flag counts", {loopFlagOfAnotherKind}, std::nullopt},
        {"an earlier custom move", {MoveStep(Q::MOVEEFFECT::Custom, 0.1f), FadeStep(0, 0.1f)}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto member = Member(c.name, {FadeStep(1, 0.05f)}, c.close);
        // Each case gets an engine of its own on the shared canvas, holding just that case's
        // member.
        Q::PopupGUI& popup = Gui(c.name, {member});
        popup.ShowPopup(c.name);
        Run(0.2f);
        popup.ClosePopup(c.name);
        if (c.hiddenAfter) {
            Run(*c.hiddenAfter - 0.05f);
            EXPECT_TRUE(member->popupObject->activeSelf()) << c.name;
            Run(0.1f);
            EXPECT_FALSE(member->popupObject->activeSelf()) << c.name;
        } else {
            Run(3);
            EXPECT_TRUE(member->popupObject->activeSelf()) << c.name;
        }
    }
}

TEST_F(PopupSequenceTest, AMemberWithoutAnObjectIsSkippedOnShowAndEndsTheClose) {
    Sounds();
    auto a = TwoStepMember("A");
    auto empty = TwoStepMember("Empty");
    auto c = TwoStepMember("C");
    // Only the object goes; the member's data stays in the group with its sound settings, so a
    // click would be possible if the show did not skip it.
    engine::DestroyImmediate(empty->popupObject.get());
    empty->soundTrigger = Q::SOUNDTRIGGER::Same;
    empty->startAndEndSound = Q::SoundName::ButtonClick;
    Gui("Group", {a, empty, c});
    const int64_t first = engine::Time::frameCount();
    c->onStartShow += [&] { frameOf.push_back("C@" + std::to_string(engine::Time::frameCount() - first)); };

    gui->ShowPopup("Group");
    // Just long enough to reach frame 1, the empty member's turn; a click could already have ended
    // by a later check.
    Run(0.02f);
    EXPECT_TRUE(Playing().empty()) << "the empty member plays no sound";
    Run(0.5f);
    EXPECT_THAT(frameOf, ElementsAre("C@2")) << "the others keep their frames";
    EXPECT_TRUE(c->popupObject->activeSelf());

    events.clear();
    // A missing object is treated differently here: a show passes over it and goes on to C, while
    // a close ends there and leaves C on screen.
    gui->ClosePopup("Group");
    Run(0.5f);
    EXPECT_THAT(events, ElementsAre("A.onStartClose", "A.onClose", "A.onEndClose"));
    EXPECT_TRUE(c->popupObject->activeSelf());
}

TEST_F(PopupSequenceTest, ClosingAMemberNoShowPlacedHidesItAndRestoresNothing) {
    auto member = TwoStepMember("A");
    Gui("Group", {member});
    member->popupObject->SetActive(true);
    // A scale unlike the usual (1, 1, 1), so a restore that should not happen would be visible.
    RectOf(*member).SetLocalScale({2, 3, 1});
    gui->ClosePopup("Group");
    Run(0.5f);
    EXPECT_FALSE(member->popupObject->activeSelf());
    EXPECT_EQ(member->popupObject->transform().parent(), &canvas->transform());
    ExpectNear(RectOf(*member).localScale(), {2, 3, 1}, 1e-4f, "scale kept");
    // The bottom edge is 40 + 960 + 100 = 1100 away, where 40 is half of the member's plain height
    // of 80; the scale of 3 does not enter into it.
    EXPECT_NEAR(RectOf(*member).localPosition().y, -1100, 1e-3f) << "where the close moved it";
}

TEST_F(PopupSequenceTest, ShowingAgainBeforeTheCloseRestoresToTheSpawnPoint) {
    auto member = TwoStepMember("A");
    Gui("Group", {member});
    gui->ShowPopup("Group");
    Run(0.5f);
    // This show finds the member already under the spawn point and remembers that as the place to
    // return to, so the canvas is no longer the parent that the close restores.
    gui->ShowPopup("Group");
    Run(0.5f);
    gui->ClosePopup("Group");
    Run(0.5f);
    EXPECT_EQ(member->popupObject->transform().parent(), &spawn->transform());
}

TEST_F(PopupSequenceTest, ADuplicateGroupNameIsReportedAndOnlyThatGroupIsSkipped) {
    // Has to exist before Gui, which is where the duplicate is logged.
    engine::LogCapture log;
    auto first = TwoStepMember("First");
    auto second = TwoStepMember("Second");
    auto later = TwoStepMember("Later");
    std::vector<Q::Popups> groups(3);
    groups[0] = {"Group", {first}};
    groups[1] = {"Group", {second}};
    groups[2] = {"Later", {later}};
    Gui(std::move(groups));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Group\" is used twice"));
    // One entry for the first "Group" and one for "Later"; the first group of a name keeps it.
    ASSERT_EQ(gui->popupDataDics.size(), 2u);
    gui->ShowPopup("Group");
    gui->ShowPopup("Later");
    Run(0.5f);
    EXPECT_TRUE(first->popupObject->activeSelf());
    EXPECT_FALSE(second->popupObject->activeSelf());
    EXPECT_TRUE(later->popupObject->activeSelf());
}

TEST_F(PopupSequenceTest, AnUnknownNameIsReportedAndAnEmptyEngineStaysSilent) {
    engine::LogCapture log;
    Gui({});
    gui->ShowPopup("Missing");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    auto member = TwoStepMember("A");
    // From here gui is a second engine that has a group. The capture is still the same one, so the
    // two errors below are one for the show and one for the close.
    Gui("Group", {member});
    gui->ShowPopup("Missing");
    gui->ClosePopupIgnoreTimeScale("Missing");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no popup named \"Missing\""));
}

// The engine's object destroyed mid-show (a canvas released by a switch): its sequences stop.
TEST_F(PopupSequenceTest, DestroyingTheCanvasMidShowStopsEverything) {
    Sounds();
    auto a = TwoStepMember("A");
    auto b = TwoStepMember("B");
    b->soundTrigger = Q::SOUNDTRIGGER::Same;
    b->startAndEndSound = Q::SoundName::ButtonClick;
    // The wait is still pending when the canvas is destroyed at 0.05 s. The sound service survives
    // that, so the silence shows that the wait itself was ended.
    b->soundDelayStart = 0.2f;
    Gui("Group", {a, b});
    gui->ShowPopup("Group");
    Run(0.05f);
    engine::Destroy(canvas);
    Run(1);
    EXPECT_THAT(events, ElementsAre("A.onStartShow", "A.onShow", "B.onStartShow", "B.onShow"));
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(engine::Tweens::PlayingCount(Q::kPopupTweenId), 0);
}

TEST_F(PopupSequenceTest, DestroyingAMemberMidShowEndsOnlyItsSteps) {
    auto a = TwoStepMember("A");
    auto b = TwoStepMember("B");
    Gui("Group", {a, b});
    gui->ShowPopup("Group");
    // A is partway through its scale step here, so its end event is still to come and must not
    // fire.
    Run(0.05f);
    engine::Destroy(a->popupObject.get());
    Run(1);
    EXPECT_THAT(events, ElementsAre("A.onStartShow", "A.onShow", "B.onStartShow", "B.onShow", "B.onEndShow"));
    events.clear();
    // B finished its show and is still on screen, but the close ends at A and never gets to it.
    gui->ClosePopup("Group");
    Run(1);
    EXPECT_THAT(events, testing::IsEmpty()) << "a missing first member counts as not shown";
}

}  // namespace
}  // namespace ui_test
