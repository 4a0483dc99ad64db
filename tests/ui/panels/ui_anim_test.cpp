// Panels sliding and fading in and out: their states and callbacks in order, the registries of
// navigation panels, children that play with their parent, and panels destroyed mid-animation.
#include "ui/panels/ui_anim.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "tests/ui/support/ui_state.h"
#include "ui/panels/ui_anim_manager.h"

namespace {

using engine::Vector2;

// Gives each test a 1920 x 1080 root with a manager on it, panels of a known size and recorders
// for their states. The fixed sizes are what the expected positions in the tests are worked out
// from.
class UIAnimTest : public testing_support::TestWorld {
protected:
    UIAnimTest() {
        engine::GameObject* object = engine::GameObject::Create("UIRoot");
        root = &engine::RectTransformOf(*object);
        root->SetSizeDelta({1920, 1080});
        object->AddComponent<UIAnimManager>();
    }

    // A 400 x 200 panel; `setup` fills its fields before it wakes.
    UIAnim* Panel(const std::string& name, const std::function<void(UIAnim&)>& setup = {},
                  engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent : root);
        engine::RectTransformOf(*object).SetSizeDelta({400, 200});
        // Holds back the panel's waking until this function returns. Without it the panel would
        // wake inside AddComponent with default fields, before setup could change them.
        engine::ConstructionScope scope;
        UIAnim* panel = object->AddComponent<UIAnim>();
        if (setup) setup(*panel);
        return panel;
    }

    // Every state the panel reports from now on.
    std::vector<UIAnimStatus>& Record(UIAnim& panel) {
        // The handler keeps a reference to this element, so the container must not move its
        // elements when another recorder is added. States reported before the call are not filled
        // in.
        auto& seen = recorded.emplace_back();
        panel.OnAnimStatusChanged += [&seen](UIAnimStatus status) { seen.push_back(status); };
        return seen;
    }

    engine::RectTransform* root = nullptr;
    std::list<std::vector<UIAnimStatus>> recorded;  // stable addresses for the recorders
};

using S = UIAnimStatus;

// With the root at 1920 x 1080 and the panel at 400 x 200, half of each is added: 1080 / 2 + 200 /
// 2 = 640 up or down, and 1920 / 2 + 400 / 2 = 1160 to the sides.
TEST_F(UIAnimTest, GetPosByPlacesThePanelJustOutsideEachScreenEdge) {
    UIAnim* panel = Panel("Menu");
    // An offset other than zero tells the parent's position apart from the origin, and shows that
    // the edge positions do not take it in.
    root->SetAnchoredPosition({5, 7});
    struct Case {
        MovePosition position;
        Vector2 expected;
    };
    for (const Case& c : {Case{MovePosition::BottomScreenEdge, {0, -640}}, Case{MovePosition::TopScreenEdge, {0, 640}},
                          Case{MovePosition::RightScreenEdge, {1160, 0}}, Case{MovePosition::LeftScreenEdge, {-1160, 0}},
                          Case{MovePosition::ParentPosition, {5, 7}}}) {
        const Vector2 at = UIAnimManager::GetPosBy(*panel->rectTransform, c.position);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << static_cast<int>(c.position);
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << static_cast<int>(c.position);
    }
    // The start offset is added along the edge: the bottom position had x = 0 and now has 0 + 30 =
    // 30.
    UIAnimManager::startAnchoredPosition2D = {30, 40};
    const Vector2 offset = UIAnimManager::GetPosBy(*panel->rectTransform, MovePosition::BottomScreenEdge);
    EXPECT_FLOAT_EQ(offset.x, 30);

    engine::LogCapture capture;
    // 9 names no position, so the fallback is taken. Its result is the plain origin, even though
    // the start offset is still {30, 40}.
    const Vector2 unknown = UIAnimManager::GetPosBy(*panel->rectTransform, static_cast<MovePosition>(9));
    EXPECT_EQ(unknown, Vector2(0, 0));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!"));
}

TEST_F(UIAnimTest, GetPosByWithoutAnyUiRootReportsTheRectangleAndGivesTheOrigin) {
    engine::Destroy(&root->gameObject());
    // Destroy takes effect only at the end of a frame, so the root has to be gone before the query
    // is made.
    Frames(1);
    engine::GameObject* lone = engine::GameObject::Create("Lone");
    engine::LogCapture capture;
    EXPECT_EQ(UIAnimManager::GetPosBy(engine::RectTransformOf(*lone), MovePosition::TopScreenEdge), Vector2(0, 0));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[UIAnimaion] GetPosition: Lone "));
}

// Follows one panel through a full show and hide. Only positionOut is changed, so it comes in over
// the default bottom edge and leaves to the right, which keeps the two directions apart.
TEST_F(UIAnimTest, ASlidingPanelComesInFromItsEdgeAndLeavesThroughIt) {
    int showStarts = 0, showDone = 0, hideDone = 0, handedHideDone = 0, editorShowStart = 0;
    std::vector<std::string> order;
    UIAnim* panel = Panel("Menu", [&](UIAnim& p) {
        p.positionOut = MovePosition::RightScreenEdge;
        p.onShowStart += [&] { order.push_back("onShowStart"); ++editorShowStart; };
        p.onHideCompleted += [&] { order.push_back("onHideCompleted"); };
    });
    // Attached before the first frame, so the exact list checked below also proves that being put
    // away at the start reports no state.
    auto& states = Record(*panel);
    Frames(1);
    EXPECT_FALSE(panel->gameObject().activeSelf());  // hidden panels wait inactive

    engine::Time::SetTimeScale(0);  // panels animate in real time
    panel->Show([&] { order.push_back("actionOnShowStart"); ++showStarts; }, [&] { ++showDone; },
                [&] { order.push_back("actionOnHideCompleted"); ++handedHideDone; });
    EXPECT_EQ(panel->status(), S::IsShowing);
    EXPECT_TRUE(panel->isAnimation());
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // No frame has run yet: Show itself activates the panel and sets it at its edge, so it is not
    // drawn for a moment at its old place.
    EXPECT_EQ(panel->rectTransform->anchoredPosition(), Vector2(0, -640));
    Run(0.3f);
    EXPECT_EQ(panel->status(), S::IsShow);
    EXPECT_EQ(panel->rectTransform->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(showStarts, 1);
    EXPECT_EQ(editorShowStart, 1);
    EXPECT_EQ(showDone, 1);

    panel->Hide([&] { order.push_back("onCompleted"); ++hideDone; });
    EXPECT_EQ(panel->status(), S::IsHiding);
    // The hide is still running after 0.1 s and over after 0.2 s. The panel stays active until
    // then, or the slide could not be seen.
    Run(0.1f);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    Run(0.1f);
    EXPECT_EQ(panel->status(), S::IsHide);
    EXPECT_EQ(panel->rectTransform->anchoredPosition(), Vector2(1160, 0));
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(states, (std::vector{S::IsShowing, S::IsShow, S::IsHiding, S::IsHide}));
    // On each side the callback handed to Show comes before the panel's own event, and the one
    // handed to Hide comes last of all.
    EXPECT_EQ(order, (std::vector<std::string>{"actionOnShowStart", "onShowStart", "actionOnHideCompleted",
                                               "onHideCompleted", "onCompleted"}));

    // The handed hide callback is used once.
    panel->Show();
    Run(0.3f);
    panel->Hide();
    Run(0.3f);
    // The second Show was given no callbacks, so a count of 2 would mean that the panel had kept
    // those of the first round.
    EXPECT_EQ(handedHideDone, 1);
    EXPECT_EQ(hideDone, 1);
}

TEST_F(UIAnimTest, ShowOnAPanelThatIsNotHiddenOnlyWarns) {
    UIAnim* panel = Panel("Menu");
    Frames(1);
    panel->Show();
    Run(0.3f);
    // Recorded only after the show has ended, so the list should hold nothing but the hide. Any
    // state from the two refused shows would appear in it.
    auto& states = Record(*panel);
    engine::LogCapture capture;
    panel->Show();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Menu Show IsShow"));
    panel->Hide();
    panel->Show();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Menu Show IsHiding"));
    EXPECT_EQ(states, std::vector{S::IsHiding});
}

TEST_F(UIAnimTest, AHideDuringAShowCompletesTheShowFirst) {
    int showDone = 0;
    UIAnim* panel = Panel("Menu");
    UIAnim* child = Panel("Badge", {}, &panel->transform());
    auto& states = Record(*panel);
    auto& childStates = Record(*child);
    Frames(1);
    panel->Show({}, [&] { ++showDone; });
    // Stops in the middle of the show, which the 0.3 s used elsewhere would let finish.
    Run(0.1f);
    panel->Hide();
    // Checked with no frame in between: Hide completes the running show, callback included, before
    // it sets its own state.
    EXPECT_EQ(showDone, 1);
    EXPECT_EQ(panel->status(), S::IsHiding);
    EXPECT_EQ(states, (std::vector{S::IsShowing, S::IsShow, S::IsHiding}));
    Run(0.3f);
    EXPECT_EQ(panel->status(), S::IsHide);
    EXPECT_EQ(panel->rectTransform->anchoredPosition(), Vector2(0, -640));
    // The child was shown with the completed show and hidden as the hide started.
    EXPECT_EQ(childStates, (std::vector{S::IsShowing, S::IsShow, S::IsHiding, S::IsHide}));
}

TEST_F(UIAnimTest, HideRunsOnlyOnAVisiblePanelUnlessForced) {
    UIAnim* panel = Panel("Menu");
    Frames(1);
    auto& states = Record(*panel);
    // Without the force argument a hidden panel ignores the call and reports nothing, as the
    // recorded list shows at the end.
    panel->Hide();
    EXPECT_EQ(panel->status(), S::IsHide);
    int done = 0;
    // Forced, the hide goes through its full course from IsHide, and its callback still waits for
    // the end.
    panel->Hide([&] { ++done; }, true);
    EXPECT_EQ(panel->status(), S::IsHiding);
    Run(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(states, (std::vector{S::IsHiding, S::IsHide}));
}

TEST_F(UIAnimTest, AFadingPanelStaysAtItsStartPositionAndFadesToOpaque) {
    UIAnim* panel = Panel("Fader", [](UIAnim& p) {
        p.animationIn = AnimType::FadeIn;
        p.animationOut = AnimType::FadeOut;
    });
    // Panel adds no CanvasGroup of its own, so the panel itself has to provide the one its fades
    // work on.
    ASSERT_TRUE(panel->canvasGroup);
    Frames(1);
    panel->Show();
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 0);
    Run(0.3f);
    EXPECT_EQ(panel->status(), S::IsShow);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 1);
    // A fade changes only alpha. The panel is placed at its start position below the root, 540 +
    // 100 = 640 down, and stays there even when fully shown.
    EXPECT_EQ(panel->rectTransform->anchoredPosition(), Vector2(0, -640));
    panel->Hide();
    Run(0.3f);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 0);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(UIAnimTest, AtItsFirstFrameAPanelShowsOnlyWhenAskedTo) {
    UIAnim* hidden = Panel("Hidden");
    UIAnim* shown = Panel("Shown", [](UIAnim& p) { p.playAnimAtStart = true; });
    Frames(1);
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    EXPECT_EQ(hidden->status(), S::IsHide);
    EXPECT_EQ(shown->status(), S::IsShowing);
    Run(0.3f);
    EXPECT_EQ(shown->status(), S::IsShow);
}

TEST_F(UIAnimTest, APanelThatStartsInactiveWakesAsItIsShownAndKeepsShowing) {
    engine::GameObject* object = engine::GameObject::Create("Dialog", root);
    engine::RectTransformOf(*object).SetSizeDelta({400, 200});
    // Has to come before the component is added, so that the panel does not wake yet. Its fields
    // can then be set afterwards without a ConstructionScope.
    object->SetActive(false);
    UIAnim* panel = object->AddComponent<UIAnim>();  // wakes at its first activation
    panel->animationIn = AnimType::FadeIn;
    panel->animationOut = AnimType::FadeOut;
    auto& states = Record(*panel);
    panel->Show();
    // Show activates the object, and this wakes the panel inside the call. The group must
    // therefore be ready before the first alpha is written.
    ASSERT_TRUE(panel->canvasGroup);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 0);
    Frames(1);  // its first frame does not put it away
    EXPECT_TRUE(object->activeSelf());
    Run(0.3f);
    EXPECT_EQ(states, (std::vector{S::IsShowing, S::IsShow}));
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 1);
    EXPECT_EQ(panel->rectTransform->anchoredPosition(), Vector2(0, -640));
}

TEST_F(UIAnimTest, ChildrenThatPlayWithTheirParentFollowItAndTheOthersDoNot) {
    UIAnim* parent = Panel("Menu");
    UIAnim* follower = Panel("Follower", {}, &parent->transform());
    UIAnim* loner = Panel("Loner", [](UIAnim& p) { p.playWithParent = false; }, &parent->transform());
    Frames(1);
    parent->Show();
    Run(0.1f);
    EXPECT_EQ(follower->status(), S::IsHide);  // children wait for the parent's show to end
    // Long enough for the rest of the parent's show and then the follower's own, which run one
    // after the other.
    Run(0.5f);
    EXPECT_EQ(follower->status(), S::IsShow);
    EXPECT_EQ(loner->status(), S::IsHide);
    parent->Hide();
    // On the way out the follower does not wait: one frame into the parent's hide it is already
    // hiding too.
    Frames(1);
    EXPECT_EQ(follower->status(), S::IsHiding);
    Run(0.5f);
    EXPECT_EQ(follower->status(), S::IsHide);
    // Only the follower is listed. A child that opted out is left off the list, not skipped while
    // playing.
    EXPECT_EQ(parent->listAnimation.size(), 1u);
}

TEST_F(UIAnimTest, OnlyOneNavigationPanelOfAKindMayBeShowingAtATime) {
    const auto popup = [](UIAnim& p) { p.navigation = NavigationType::Popup; };
    UIAnim* first = Panel("First", popup);
    UIAnim* second = Panel("Second", popup);
    UIAnim* screen = Panel("Screen", [](UIAnim& p) { p.navigation = NavigationType::Screen; });
    Frames(1);
    first->Show();
    engine::LogCapture capture;
    // Refused because the first popup is still in IsShowing. The warning carries the second
    // panel's own state, which is unchanged.
    second->Show();
    EXPECT_EQ(second->status(), S::IsHide);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Second Show IsHide"));
    screen->Show();  // another registry
    EXPECT_EQ(screen->status(), S::IsShowing);
    Run(0.3f);
    // The first popup has reached IsShow and is still visible. Only a running show blocks another
    // of its kind, so both end up in the popup list.
    second->Show();
    EXPECT_EQ(second->status(), S::IsShowing);
    EXPECT_EQ(UIAnimManager::PopupList.size(), 2u);
    EXPECT_EQ(UIAnimManager::ScreenList.size(), 1u);
}

TEST_F(UIAnimTest, APanelDestroyedMidAnimationCallsNothingAndLeavesItsRegistry) {
    int calls = 0;
    UIAnim* panel = Panel("Popup", [&](UIAnim& p) {
        p.navigation = NavigationType::Popup;
        p.onShowStart += [&] { ++calls; };
        p.onShowCompleted += [&] { ++calls; };
    });
    UIAnim* other = Panel("Other", [](UIAnim& p) { p.navigation = NavigationType::Popup; });
    Frames(1);
    // All three handed callbacks and both events raise the same counter, so a late call of any of
    // them is noticed.
    panel->Show([&] { ++calls; }, [&] { ++calls; }, [&] { ++calls; });
    Frames(1);
    const int startedCalls = calls;  // the show's start ran on its first step
    engine::Destroy(&panel->gameObject());
    Frames(1);
    // The other popup exists but was never shown, so an empty list also means that a panel is
    // registered by its show and not by its creation.
    EXPECT_TRUE(UIAnimManager::PopupList.empty());
    // Longer than the rest of the show, so a tween that outlived its panel would have called back
    // by now.
    Run(0.5f);
    EXPECT_EQ(calls, startedCalls);
    // Nothing stale blocks the next popup.
    other->Show();
    EXPECT_EQ(other->status(), S::IsShowing);
}

TEST_F(UIAnimTest, ShownPanelsLeaveTheRegistriesWhenDestroyed) {
    UIAnim* screen = Panel("Screen", [](UIAnim& p) { p.navigation = NavigationType::Screen; });
    UIAnim* popup = Panel("Popup", [](UIAnim& p) { p.navigation = NavigationType::Popup; });
    Frames(1);
    screen->Show();
    popup->Show();
    Run(0.3f);
    ASSERT_EQ(UIAnimManager::ScreenList.size(), 1u);
    ASSERT_EQ(UIAnimManager::PopupList.size(), 1u);
    engine::Destroy(&screen->gameObject());
    Frames(1);
    EXPECT_TRUE(UIAnimManager::ScreenList.empty());
    // Each panel leaves only the list of its own kind.
    EXPECT_EQ(UIAnimManager::PopupList.size(), 1u);
    // The popup is a child of the root, so it is destroyed along with it and has to leave its list
    // in that case too.
    engine::Destroy(&root->gameObject());  // the whole UI with its panels
    Frames(1);
    EXPECT_TRUE(UIAnimManager::PopupList.empty());
}

TEST_F(UIAnimTest, ANewManagerReplacesTheRegisteredOneAndRunsRoutines) {
    engine::Ref<UIAnimManager> first = UIAnimManager::instance;
    engine::GameObject* next = engine::GameObject::Create("NextRoot");
    engine::RectTransformOf(*next);
    auto* second = next->AddComponent<UIAnimManager>();
    // The newcomer takes over as soon as it is added. The old manager is destroyed only by the end
    // of the frame, so for a moment both exist.
    EXPECT_EQ(UIAnimManager::instance.get(), second);
    Frames(1);
    EXPECT_FALSE(first);
    int steps = 0;
    // The lambda's capture lives in the closure, not in the coroutine's frame. The second
    // increment runs a frame later, so RunRoutine has to keep the closure alive until the routine
    // ends.
    UIAnimManager::RunRoutine([&steps]() -> engine::Routine {
        ++steps;
        co_await engine::NextFrame{};
        ++steps;
    });
    // The routine runs up to its first await inside the call, and the rest follows in the next
    // frame.
    EXPECT_EQ(steps, 1);
    Frames(1);
    EXPECT_EQ(steps, 2);

    engine::Destroy(next);
    Frames(1);
    UIAnimManager::RunRoutine([&steps]() -> engine::Routine {
        ++steps;
        co_return;
    });
    // With the manager destroyed there is nothing to run the routine on. The call is harmless and
    // the body does not start, otherwise the count would be 3.
    EXPECT_EQ(steps, 2);
}

}  // namespace
