// Button gating by the blocking tween id, the press delay, the native-ad area and the panels.
#include <gtest/gtest.h>

#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/vehicle/ui_pedal.h"
#include "tests/ui/ui_root_world.h"

namespace ui_test {
namespace {

// A held on-screen control, pressed and released by the pointer.
class HeldControl : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Follows the last event delivered, so it stays true if a release gets lost. The press delay
    // test relies on this.
    bool pressing = false;
    void OnPointerDown(const engine::PointerEventData&) override { pressing = true; }
    void OnPointerUp(const engine::PointerEventData&) override { pressing = false; }
};

class InputGate : public UiRootWorld {
protected:
    // Builds the least that a pointer needs to reach a control: a canvas with a raycaster, and
    // below it an image for the ray to hit. At 4000 x 4000 the control covers the point that
    // Pointer uses.
    HeldControl* MakeControl() {
        engine::GameObject* canvas = engine::GameObject::Create("Hud");
        engine::RectTransformOf(*canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* pedal = engine::GameObject::Create("Gas", &canvas->transform());
        engine::RectTransformOf(*pedal).SetSizeDelta({4000, 4000});
        pedal->AddComponent<engine::Image>();
        return pedal->AddComponent<HeldControl>();
    }
    // Every event lands on the same point. The id tells one finger from another, so a second press
    // can begin while the first is being released.
    static void Pointer(engine::PointerPhase phase, int id = 0) { engine::Input::InjectPointer(id, phase, {960, 540}); }
};

// The blocking tween waits 0.1 s and plays 0.3 s, so it ends 0.4 s after its start. The check
// after 0.2 s falls inside it, the one after 0.2 + 0.3 = 0.5 s behind it.
TEST_F(InputGate, ButtonsReactOnlyWhileNoTweenWithTheBlockingIdPlays) {
    float value = 0;
    auto step = [&value](float v) { value = v; };
    EXPECT_TRUE(gui->CanInteractiveWithButton());
    engine::Tweens::Float(0, 1, 0.3f, step).SetId(2);
    Frames(1);
    EXPECT_TRUE(gui->CanInteractiveWithButton()) << "other ids do not block";
    engine::Tweens::Float(0, 1, 0.3f, step).SetId(Q::GUIManager::kBlockingTweenId).SetDelay(0.1f);
    EXPECT_FALSE(gui->CanInteractiveWithButton()) << "waiting out its delay counts";
    Run(0.2f);
    EXPECT_FALSE(gui->CanInteractiveWithButton());
    Run(0.3f);
    EXPECT_TRUE(gui->CanInteractiveWithButton());
}

TEST_F(InputGate, APressTurnsUiInputOffForHalfASecondOfRealTimeAlsoWhilePausedAndNeverDropsARelease) {
    HeldControl* control = MakeControl();
    // With scaled time standing still, only a delay that counts real time can end.
    engine::Time::SetTimeScale(0);
    Pointer(engine::PointerPhase::Began);
    Frames(1);
    ASSERT_TRUE(control->pressing);
    gui->DelayPress();
    EXPECT_FALSE(eventSystem->activeSelf());
    Pointer(engine::PointerPhase::Ended);  // the held control is let go during the delay
    // Uses another id, so that if this press were taken it would set the flag again and fail the
    // check below.
    Pointer(engine::PointerPhase::Began, 1);  // a new press is not taken
    Frames(1);
    EXPECT_FALSE(control->pressing);
    // Lifts the second finger while input is still off, so it is not held down when input returns.
    Pointer(engine::PointerPhase::Ended, 1);
    // 0.4 s is still short of the half second. Another 0.15 s makes 0.55 s, just past it.
    Run(0.4f);
    EXPECT_FALSE(eventSystem->activeSelf());
    Run(0.15f);
    EXPECT_TRUE(eventSystem->activeSelf());
    Pointer(engine::PointerPhase::Began);
    Frames(1);
    EXPECT_TRUE(control->pressing);
    engine::Time::SetTimeScale(1);
}

TEST_F(InputGate, WithTheRootGoneDuringAPressDelayInputComesBack) {
    gui->DelayPress();
    ASSERT_FALSE(eventSystem->activeSelf());
    engine::Destroy(&gui->gameObject());
    // A single frame is far shorter than the delay, so input returns here because the root was
    // destroyed, not because the time ran out.
    Frames(1);
    EXPECT_TRUE(eventSystem->activeSelf());
}

TEST_F(InputGate, TheNativeAdAreaShownCatchesTouchesAndHiddenLetsThemThrough) {
    gui->ShowNative(true);  // no area yet: nothing
    auto* group = engine::GameObject::Create("Native")->AddComponent<engine::CanvasGroup>();
    gui->nativeCanvas = group;
    // Alpha and blocksRaycasts have to change together: a group with alpha 0 is invisible but
    // still catches touches while it blocks raycasts.
    gui->ShowNative(true);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts);
    gui->ShowNative(false);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(InputGate, ThePanelToReturnToIsTheOneSavedBeforeTheSettingsOrTheInspectView) {
    EXPECT_EQ(gui->currentPanel, Q::PANEL::Main);
    gui->SwitchPanel(Q::PANEL::Customize);
    // SwitchPanel does not save the panel it leaves. The save has to come before the switch, or
    // Setting itself would be remembered as the panel to return to.
    gui->SetLastUsePanel();
    gui->SwitchPanel(Q::PANEL::Setting);
    EXPECT_EQ(gui->currentPanel, Q::PANEL::Setting);
    EXPECT_EQ(gui->lastUsedPanel, Q::PANEL::Customize);
    gui->SwitchPanel(gui->lastUsedPanel);  // as the back command restores it
    EXPECT_EQ(gui->currentPanel, Q::PANEL::Customize);
}

}  // namespace
}  // namespace ui_test
