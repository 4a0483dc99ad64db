// The UI root's canvas switches, the shared canvas and the popup engines they bind.
#include <gtest/gtest.h>

#include "platform/core/assets.h"
#include "platform/core/behaviour.h"
#include "tests/ui/ui_root_world.h"
#include "ui/popup_manager.h"

namespace ui_test {
namespace {

// A caller's routine that awaits a canvas switch, as the flow's arrivals do.
class Caller : public engine::Behaviour {
public:
    // Written only after the await returns, so true means the awaiting caller was resumed, whether
    // or not the switch ran its callback.
    bool ended = false;
    // After the await only this object's own flag is touched, never gui. The routine can therefore
    // be resumed when the root it was given is already destroyed.
    engine::Routine Switch(Q::GUIManager& gui, Q::GUITEMPLATE canvas, std::function<void()> onDone) {
        co_await gui.ISwitchCanvas(canvas, std::move(onDone));
        ended = true;
    }
};

class CanvasSwitch : public UiRootWorld {
protected:
    // Switches and runs frames until the switch called back; the callbacks so far.
    int SwitchTo(Q::GUITEMPLATE canvas) {
        // The count is read after the call, so the wait is for a callback that comes in a later
        // frame. The result is the running total, not a difference. If the wait runs out, the old
        // total comes back and the caller's comparison fails.
        gui->SwitchCanvas(canvas, [this] { ++done; });
        const int before = done;
        RunUntil([&] { return done > before; }, 1);
        return done;
    }
    int done = 0;
};

// Walks one table of switches and checks the whole state after each step, so something left over
// from an earlier canvas shows up at the step that left it.
TEST_F(CanvasSwitch, EachSwitchReleasesBothCanvasesAndBindsTheNewOnesComponentAndPopupEngine) {
    // Home twice: the first home canvas goes, so the second does not pile up on it.
    const struct {
        Q::GUITEMPLATE to;
        const char* label;
    } steps[] = {{Q::GUITEMPLATE::Home, kHome}, {Q::GUITEMPLATE::Home, kHome},
                 {Q::GUITEMPLATE::Game, kGame}, {Q::GUITEMPLATE::Home, kHome}};
    int expected_done = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        // The expected total goes 1, 2, 3, 4 over the four steps. A callback that ran twice, or
        // late from an earlier step, breaks the equality.
        ASSERT_EQ(SwitchTo(step.to), ++expected_done);
        Frames(1);  // the released canvases are destroyed at the end of the frame
        EXPECT_EQ(gui->currentGUI, step.to);
        const bool home = step.to == Q::GUITEMPLATE::Home;
        engine::GameObject* made = home ? gui->homeCanvas.get() : gui->gameCanvas.get();
        // Must stop the test here, since the lines below dereference the canvas.
        ASSERT_TRUE(made);
        EXPECT_EQ(made->transform().parent(), &gui->transform());
        EXPECT_FALSE(home ? gui->gameCanvas : gui->homeCanvas);
        EXPECT_EQ(engine::FindObjectsOfType<FakeCanvases>().size(), 1u);
        // On the second Home step the new load takes a reference and the release of the first
        // canvas gives one back, so the count stays 1. Without that release it would read 2.
        EXPECT_EQ(engine::AssetLabels::ReferenceCount(kHome), home ? 1 : 0);
        EXPECT_EQ(engine::AssetLabels::ReferenceCount(kGame), home ? 0 : 1);
        auto* canvases = made->GetComponent<FakeCanvases>();
        // The fake component serves as both interfaces, so the accessor of the canvas that is not
        // current has to be null because of the switch, not because the component lacks the
        // interface.
        EXPECT_EQ(gui->canvasHome(), home ? static_cast<Q::ICanvasHome*>(canvases) : nullptr);
        EXPECT_EQ(gui->canvasGame(), home ? nullptr : static_cast<Q::ICanvasGame*>(canvases));
        // The root's own reference and the static accessor must name the same engine, the one on
        // the canvas just made.
        EXPECT_EQ(gui->currentPopupGUI.get(), made->GetComponent<Q::PopupGUI>());
        EXPECT_EQ(Q::PopupManager::Popup().get(), made->GetComponent<Q::PopupGUI>());
        auto* canvas = made->GetComponent<engine::Canvas>();
        EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->worldCamera.get(), camera.get());
    }
}

TEST_F(CanvasSwitch, FromTheStartOfASwitchUntilItCallsBackThereIsNoCanvasAndNoPopupEngine) {
    ASSERT_EQ(SwitchTo(Q::GUITEMPLATE::Home), 1);
    // The callback itself checks the binding: by the time it runs, the game canvas and its popup
    // engine must already be in place.
    gui->SwitchCanvas(Q::GUITEMPLATE::Game, [this] {
        ++done;
        EXPECT_EQ(Q::PopupManager::Popup().get(), gui->gameCanvas->GetComponent<Q::PopupGUI>());
    });
    // The home canvas is released at once: the engine of a released canvas is never handed out.
    EXPECT_EQ(gui->canvasHome(), nullptr);
    // No frame has run since the call, so the home canvas was let go and the game canvas not yet
    // made inside SwitchCanvas itself.
    EXPECT_EQ(gui->canvasGame(), nullptr);
    EXPECT_EQ(Q::PopupManager::Popup().get(), nullptr);
    // The first switch already counted 1, so the second one's callback brings the total to 2.
    ASSERT_TRUE(RunUntil([this] { return done == 2; }, 1));
}

TEST_F(CanvasSwitch, OnlyTheLatestOfOverlappingSwitchesOrSharedCanvasLoadsMakesItsCanvas) {
    auto* caller = engine::GameObject::Create("Flow")->AddComponent<Caller>();
    // Started through the awaiting form, so that both effects of being replaced can be seen: the
    // callback is dropped, yet the await still ends.
    caller->StartCoroutine(caller->Switch(*gui, Q::GUITEMPLATE::Home, [] { FAIL() << "a replaced switch called back"; }));
    gui->SwitchCanvas(Q::GUITEMPLATE::Game, [this] { ++done; });
    // Two loads with no frame between them, so the second is asked for while the first is still
    // pending. Only one shared canvas may come of it.
    gui->LoadMultiSceneCanvas();
    gui->LoadMultiSceneCanvas();
    ASSERT_TRUE(RunUntil([this] { return done == 1 && gui->canvasMultiScene.get() != nullptr; }, 1));
    // Extra frames give a replaced load the chance to make its canvas by mistake, and let released
    // objects be destroyed before the counts are taken.
    Frames(2);
    EXPECT_TRUE(caller->ended) << "the replaced switch's caller goes on";
    EXPECT_FALSE(gui->homeCanvas);
    EXPECT_EQ(engine::FindObjectsOfType<FakeCanvases>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Q::CanvasMultiScene>().size(), 1u);
    // The replaced switch must also give back what it loaded, or took hold of, for the home
    // template.
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kHome), 0);
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kShared), 1);
}

TEST_F(CanvasSwitch, LoadingAndTheSharedCanvasAreNoSwitchAndNeverCallBack) {
    auto* caller = engine::GameObject::Create("Flow")->AddComponent<Caller>();
    for (Q::GUITEMPLATE none : {Q::GUITEMPLATE::Loading, Q::GUITEMPLATE::MultiScene}) {
        // The same caller serves both rounds, so the flag is cleared to keep the first round's
        // result from passing the second.
        caller->ended = false;
        caller->StartCoroutine(caller->Switch(*gui, none, [this] { ++done; }));
        Frames(3);
        EXPECT_TRUE(caller->ended);
        // currentGUI takes the value even though no canvas is made for it.
        EXPECT_EQ(gui->currentGUI, none);
    }
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine::FindObjectsOfType<FakeCanvases>().size(), 0u);
}

TEST_F(CanvasSwitch, AnAwaitedSwitchEndsWithTheRootGoneFirstAndNeverCallsBack) {
    auto* caller = engine::GameObject::Create("Flow")->AddComponent<Caller>();
    caller->StartCoroutine(caller->Switch(*gui, Q::GUITEMPLATE::Home, [this] { ++done; }));
    // Gone before the template's load completes (a deferred destroy would come after it).
    engine::DestroyImmediate(&gui->gameObject());
    // Enough frames for the pending load to finish without its root.
    Frames(5);
    // The handle reads as empty once its object is destroyed, which confirms that the root went
    // first.
    EXPECT_FALSE(gui);
    EXPECT_TRUE(caller->ended);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine::AssetLabels::ReferenceCount(kHome), 0);
}

TEST_F(CanvasSwitch, TheSharedCanvasIsMadeAgainAtEveryLoadAndItsEngineFollows) {
    EXPECT_EQ(Q::PopupManager::PopupMultiScene().get(), nullptr);
    // Tracks the previous canvas without keeping it alive, so it turns false when that canvas is
    // destroyed.
    engine::Ref<engine::GameObject> first;
    for (int load = 0; load < 3; ++load) {
        gui->LoadMultiSceneCanvas();
        ASSERT_TRUE(RunUntil([this] { return gui->canvasMultiScene.get() != nullptr; }, 1));
        // The canvas replaced by this load is destroyed at the end of a frame. Counting before
        // that would still find two.
        Frames(1);
        EXPECT_EQ(engine::FindObjectsOfType<Q::CanvasMultiScene>().size(), 1u);
        EXPECT_EQ(engine::AssetLabels::ReferenceCount(kShared), 1);
        EXPECT_EQ(Q::PopupManager::PopupMultiScene().get(), gui->multiSceneCanvas->GetComponent<Q::PopupGUI>());
        // The first round has no earlier canvas to check.
        if (load > 0) {
            EXPECT_FALSE(first) << "the previous shared canvas was released";
        }
        first = gui->multiSceneCanvas;
    }
}

TEST_F(CanvasSwitch, AFailedTemplateLoadIsReportedAndMakesNothing) {
    gui->HomeCanvas = Q::TemplateReference("NoSuchCanvas");
    // Has to exist before the switch starts, or the error could be logged before anyone listens.
    engine::LogCapture log;
    gui->SwitchCanvas(Q::GUITEMPLATE::Home, [this] { ++done; });
    Frames(5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchCanvas"));
    // A failed load does not call back.
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(gui->homeCanvas);
    EXPECT_EQ(engine::AssetLabels::ReferenceCount("NoSuchCanvas"), 0);
}

}  // namespace
}  // namespace ui_test
