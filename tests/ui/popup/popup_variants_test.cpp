/*
 * Popup groups are shown and closed with per-call changes here: members skipped, delayed, placed
 * or switched to alternative step lists, and shows that close themselves. Each test builds its
 * members from the same short steps, starts a call on the group and runs the clock to a moment
 * where a right and a wrong outcome differ. Results are read from the active flags, position,
 * scale and alpha, and from the recorded events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/ui/popup/popup_fixture.h"

namespace ui_test {
namespace {

using testing::ElementsAre;

class PopupVariantsTest : public PopupTest {
protected:
    // Shown by a 0.1 s scale from 0 to 1, closed by a 0.1 s fade to 0.
    std::shared_ptr<Q::PopupData> ScaleMember(const std::string& name) {
        // The show changes the scale and the close changes the alpha, so a test can tell from the
        // value that moved which step list ran.
        return Member(name, {ScaleStep({0, 0}, {1, 1}, 0.1f)}, {FadeStep(0, 0.1f)});
    }
    // The popup object must carry a CanvasGroup, as the pointer is used unchecked.
    float Alpha(const Q::PopupData& member) const {
        return member.popupObject->GetComponent<engine::CanvasGroup>()->alpha();
    }
};

TEST_F(PopupVariantsTest, IndexListsSkipDelayAndPlaceTheirMembers) {
    auto a = ScaleMember("A");
    auto b = ScaleMember("B");
    auto c = ScaleMember("C");
    auto d = ScaleMember("D");
    Gui("Group", {a, b, c, d});
    Q::PopupMemberChanges changes;
    changes.skipIndexs = {1, 7};  // an index the group does not have changes nothing
    changes.delayIndexs = {2};
    changes.delay = 0.3f;
    changes.positionIndexs = {0};
    changes.position = {50, 60, 0};

    gui->ShowPopup("Group", changes);
    // At 0.2 s the undelayed members have finished their 0.1 s scale, while member 2 is still
    // inside its 0.3 s delay.
    Run(0.2f);
    EXPECT_FALSE(b->popupObject->activeSelf()) << "skipped";
    EXPECT_TRUE(d->popupObject->activeSelf());
    EXPECT_FALSE(c->popupObject->activeSelf()) << "still inside its longer delay";
    ExpectNear(RectOf(*a).localPosition(), {50, 60, 0}, 1e-4f, "placed member");
    ExpectNear(RectOf(*d).localPosition(), kStart, 1e-4f, "unchanged member");
    // Now 0.5 s after the call, past the 0.3 s delay and the 0.1 s scale of member 2.
    Run(0.3f);
    EXPECT_TRUE(c->popupObject->activeSelf());
    // The active flag alone could not tell a skipped member from one shown and hidden again; the
    // event list can.
    EXPECT_THAT(events, testing::Not(testing::Contains("B.onStartShow")));

    // A close that skips the hidden member goes on past it; its own delay list applies to the close.
    events.clear();
    // A new set of changes, so the skip, delay and position lists of the show do not carry over
    // into the close.
    Q::PopupMemberChanges close;
    close.skipIndexs = {1};
    close.delayIndexs = {3};
    close.delay = 0.4f;
    gui->ClosePopup("Group", close);
    // Members 0 and 2 need 0.1 s to fade and hide; member 3 is held until 0.4 s.
    Run(0.3f);
    EXPECT_FALSE(a->popupObject->activeSelf());
    EXPECT_FALSE(c->popupObject->activeSelf());
    EXPECT_TRUE(d->popupObject->activeSelf()) << "still inside its longer close delay";
    Run(0.4f);
    EXPECT_FALSE(d->popupObject->activeSelf());
    ExpectNear(RectOf(*a).localPosition(), kStart, 1e-4f, "a placed member goes back where the show found it");
}

TEST_F(PopupVariantsTest, ListedMembersRunTheirAlternativeStepListOnlyWhenTheCallAsks) {
    engine::LogCapture log;
    auto a = ScaleMember("A");
    auto b = ScaleMember("B");
    // Two start lists that leave different traces: list 0 would scale to 3, list 1 fades to 0.25.
    a->multpleStartEffect = {Q::EffectData{{ScaleStep({0, 0}, {3, 3}, 0.1f)}}, Q::EffectData{{FadeStep(0.25f, 0.1f)}}};
    // The end lists are indexed apart from the start lists. There is one here, so the close has to
    // ask for index 0.
    a->multpleEndEffect = {Q::EffectData{{FadeStep(0.5f, 0.1f), NothingStep()}}};
    Gui("Group", {a, b});

    Q::PopupMemberChanges listed;
    // Listing a member and an index is not enough: multiEffect keeps its default, so the
    // alternative lists stay unused.
    listed.multiEffectIndexs = {0};
    listed.effectIndex = 1;
    gui->ShowPopup("Group", listed);
    Run(0.3f);
    EXPECT_FLOAT_EQ(RectOf(*a).localScale().x, 1) << "MULTIEFFECT No: the member's own steps";

    listed.multiEffect = Q::MULTIEFFECT::Yes;
    gui->ShowPopup("Group", listed);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha(*a), 0.25f) << "alternative list 1";
    EXPECT_FLOAT_EQ(RectOf(*b).localScale().x, 1) << "an unlisted member runs its own steps";

    listed.effectIndex = 0;
    gui->ClosePopup("Group", listed);
    Run(0.3f);
    EXPECT_FALSE(a->popupObject->activeSelf()) << "the alternative close ends on Nothing and hides the member";
    // An alpha of 0.5 proves the alternative ran; the member's own close would have faded to 0.
    EXPECT_FLOAT_EQ(Alpha(*a), 0.5f);
    EXPECT_FALSE(b->popupObject->activeSelf());

    // Member 0 has two start lists, so index 5 is out of range. The call logs an error naming the
    // member, the group and the index, and still shows the member.
    listed.effectIndex = 5;
    gui->ShowPopup("Group", listed);
    Run(0.3f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "member 0 of \"Group\" has no alternative step list 5"));
    EXPECT_FLOAT_EQ(RectOf(*a).localScale().x, 1) << "a missing alternative falls back to the own steps";
}

TEST_F(PopupVariantsTest, ShowThenCloseClosesAfterItsDelayInGameOrRealTime) {
    auto a = ScaleMember("A");
    Gui("Group", {a});
    gui->ShowThenClosePopup("Group", 0.5f);
    // Checked at 0.4 s, before the 0.5 s delay is over, and again at 0.7 s, when the delay and the
    // 0.1 s fade have both passed.
    Run(0.4f);
    EXPECT_TRUE(a->popupObject->activeSelf());
    Run(0.3f);
    EXPECT_FALSE(a->popupObject->activeSelf());

    // Game time stands still from here, so the close can come only if the delay, the show and the
    // fade all use real time, which the third argument asks for.
    engine::Time::SetTimeScale(0);
    gui->ShowThenClosePopup("Group", 0.5f, true);
    Run(0.3f);
    EXPECT_TRUE(a->popupObject->activeSelf());
    Run(0.5f);
    EXPECT_FALSE(a->popupObject->activeSelf()) << "the real-time variant closes while the game is paused";
}

TEST_F(PopupVariantsTest, ShowThenCloseStopsWithItsCanvas) {
    auto a = ScaleMember("A");
    Gui("Group", {a});
    gui->ShowThenClosePopup("Group", 0.5f);
    Run(0.2f);
    // Drops the events of the show, so anything recorded later comes from a close that should not
    // have run.
    events.clear();
    // Destroyed at 0.2 s, with the close still pending; the next second runs well past the 0.5 s
    // at which it was due.
    engine::Destroy(canvas);
    Run(1);
    EXPECT_TRUE(events.empty()) << "no close runs once the canvas is gone";
}

}  // namespace
}  // namespace ui_test
