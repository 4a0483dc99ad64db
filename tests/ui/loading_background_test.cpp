// The loading background: its fades, what they switch, its close with and without a wait, and closes
// that find no background or one that is already going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/flow/game_manager.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "tests/ui/ui_root_world.h"

namespace ui_test {
namespace {

class LoadingBackground : public UiRootWorld {
protected:
    // Gives -1, outside the range of a real alpha, when the root holds no background. A close lets
    // go of the background at once, so this cannot follow a fade-out.
    float Alpha() const {
        engine::GameObject* shown = gui->background.get();
        return shown ? shown->GetComponent<engine::CanvasGroup>()->alpha() : -1;
    }
    static bool Loading() { return Q::GameManager::Instance()->isLoading; }
    std::vector<std::string> events;
    // The tests compare only how many events there are. The time in the text is there to read when
    // one fails.
    void Note(const std::string& what) { events.push_back(what + "@" + engine::text::Format(engine::Time::time(), "0.00")); }
};

TEST_F(LoadingBackground, WithCloseTheCloseStartsTimeWaitAfterTheFadeInAndTheCallbackHalfASecondLater) {
    engine::Routine shown = gui->ShowBackground([this] { Note("covered"); }, true, 2, [this] { Note("closed"); });
    gui->StartCoroutine(std::move(shown));
    ASSERT_TRUE(RunUntil([this] { return gui->background.get() != nullptr; }, 1));
    // A copy of the reference, since the root drops its own as the close starts while the object
    // lives on until its fade-out ends.
    engine::Ref<engine::GameObject> background = gui->background;
    // Read in the frame that first sees the background, so it can be slightly off the real start.
    // The comparisons below allow two or three frames for that.
    const float fadeStart = engine::Time::time();
    EXPECT_EQ(background->transform().parent(), &gui->transform());
    EXPECT_LT(Alpha(), 0.1f) << "made transparent, its fade just begun";
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 1));
    EXPECT_NEAR(engine::Time::time() - fadeStart, Q::GUIManager::kBackgroundFade, 2 * kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(Loading());

    ASSERT_TRUE(RunUntil([&] { return events.size() == 2; }, 3));
    // From the start of the fade-in, the wait of 2 plus the half second makes 2.5. The object
    // itself goes a quarter of a second later, at 2.75, and only then does the loading flag drop.
    EXPECT_NEAR(engine::Time::time() - fadeStart, 2.5f, 2 * kFrame);
    EXPECT_TRUE(Loading()) << "the fade-out is still running";
    ASSERT_TRUE(RunUntil([&] { return !background; }, 1));
    EXPECT_NEAR(engine::Time::time() - fadeStart, 2.75f, 3 * kFrame);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kBackground), 0);
}

TEST_F(LoadingBackground, ACloseWithNoBackgroundDoesNothing) {
    Q::GameManager::Instance()->isLoading = true;  // set by something else
    gui->CloseBackGround();
    Run(1);
    // The flag may belong to other work, so a close with nothing to close must not clear it.
    EXPECT_TRUE(Loading());
}

TEST_F(LoadingBackground, EachCloseActsOnTheBackgroundItStartedWithAndASecondCloseOnItIsIgnored) {
    gui->StartCoroutine(gui->ShowBackground({}, false, 0, {}));
    ASSERT_TRUE(RunUntil([this] { return gui->background.get() != nullptr; }, 1));
    engine::Ref<engine::GameObject> first = gui->background;
    // Lets the fade-in end, so the close below starts a plain fade-out.
    Run(1);
    gui->CloseBackGround();
    gui->CloseBackGround();  // no background any more: nothing
    // A new background comes up while the first fades out; the first's close leaves it alone.
    gui->StartCoroutine(gui->ShowBackground({}, false, 0, {}));
    // The first background may still exist at this point, so the wait asks for one that differs
    // from it.
    ASSERT_TRUE(RunUntil([&] { return gui->background.get() && gui->background != first; }, 1));
    engine::Ref<engine::GameObject> second = gui->background;
    ASSERT_TRUE(RunUntil([&] { return !first; }, 1));
    EXPECT_TRUE(second);
    EXPECT_EQ(gui->background, second);
    // Two backgrounds held two references. The first gave back only its own, and the second's is
    // still counted.
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kBackground), 1);
}

TEST_F(LoadingBackground, ACloseDuringTheFadeInFinishesItFirstSoTheWorkBehindItRuns) {
    gui->StartCoroutine(gui->ShowBackground([this] { Note("covered"); }, false, 0, {}));
    ASSERT_TRUE(RunUntil([this] { return gui->background.get() != nullptr; }, 1));
    engine::Ref<engine::GameObject> background = gui->background;
    gui->CloseBackGround();
    // No frame has run since the close, so the callback ran inside CloseBackGround itself.
    EXPECT_EQ(events.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !background; }, 1));
    EXPECT_FALSE(Loading());
}

// Shows a background that closes itself after 1 s, and destroys the UI root `after` seconds after the
// background was made; the callbacks seen by then.
class RootGoneFirst : public LoadingBackground {
protected:
    void DestroyRootAfter(float after) {
        gui->StartCoroutine(gui->ShowBackground([this] { Note("covered"); }, true, 1, [this] { Note("closed"); }));
        ASSERT_TRUE(RunUntil([this] { return gui->background.get() != nullptr; }, 1));
        Run(after);
        // Taken just before the root is destroyed, so the tests can tell callbacks that were due
        // from ones that came too late.
        seen = events.size();
        engine::Destroy(&gui->gameObject());
        // Outlasts the 1 s wait and the fades, so a callback that survived the root would have run
        // by now.
        Run(3);
    }
    size_t seen = 0;
};

TEST_F(RootGoneFirst, DuringTheFadeInNothingCallsBack) {
    DestroyRootAfter(0.2f);
    EXPECT_EQ(seen, 0u);
    EXPECT_TRUE(events.empty());
    // The flag must not stay set when the background that would clear it is gone.
    EXPECT_FALSE(Loading());
}

TEST_F(RootGoneFirst, DuringTheFadeOutNothingMoreCallsBack) {
    // The wait of 1 s is over and the closing callback is due at 1 + 0.5 = 1.5 s, so the root goes
    // 0.2 s before it. Only "covered" has been noted.
    DestroyRootAfter(1.3f);
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace ui_test
