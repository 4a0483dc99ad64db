/*
 * Runs a button's click as a sequence that ends in a command looked up by name in ButtonManager.
 * Awake fixes the button and the transform to pulse, OnEnable attaches the click handler and
 * OnDisable takes it off. OnClick passes its gates first, then either runs the command directly or
 * goes through the pulse and runs it from the second tween's callback.
 */
#include "ui/buttons/button_events.h"

#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

void ButtonEvents::Awake() {
    button = GetComponent<engine::Button>();
    // Chosen once, so changing useTranform later has no effect. With Another and no targetTranform
    // this is null, and OnClick then skips the pulse.
    choseTransform = useTranform == TARGETTRANSFROM::Another ? targetTranform.get() : &transform();
}

void ButtonEvents::OnEnable() {
    manager_ = ButtonManager::Instance();
    engine::Button* own = button.get();
    // Find logs a missing name, so a wrongly named button reports it each time it is enabled.
    if (!own || !manager_->Find(buttonName)) return;  // no command: the button stays without a click handler
    listener_ = own->onClick.Subscribe(*this, [this] { OnClick(); });
}

void ButtonEvents::OnDisable() {
    if (engine::Button* own = button.get(); own && listener_) own->onClick.Unsubscribe(listener_);
    // Zero means not subscribed, so a later disable without a new subscription leaves the event
    // alone.
    listener_ = 0;
}

ButtonData* ButtonEvents::buttonData() const {
    ButtonManager* manager = manager_.get();
    if (!manager) return nullptr;
    // Searches the map directly instead of calling Find, which would log an error on every press
    // and release of a button without a command.
    auto it = manager->ButtonList.find(buttonName);
    return it == manager->ButtonList.end() ? nullptr : it->second;
}

void ButtonEvents::RunCommand() const {
    if (ButtonData* data = buttonData()) data->OnPointerClick();
}

void ButtonEvents::OnPointerDown(const engine::PointerEventData&) {
    if (ButtonData* data = buttonData()) data->OnPointerPress();
}

void ButtonEvents::OnPointerUp(const engine::PointerEventData&) {
    if (ButtonData* data = buttonData()) data->OnPointerRelease();
}

void ButtonEvents::OnClick() {
    GUIManager* gui = GUIManager::Instance();
    if (!gui->CanInteractiveWithButton()) return;
    if (!allowWhenSlowMotion && GameManager::Instance()->isSloMotion) return;
    // Without the effect only the command runs: no input block, no onClick list, no sound.
    if (!allowEffect) {
        RunCommand();
        return;
    }
    gui->DelayPress();
    onClick();
    if (isSound) SoundManager::Instance()->PlayUIClickSound();
    engine::Transform* pulsing = choseTransform.get();
    // With nothing to pulse no tween callback would come, so the command has to run here.
    if (!pulsing) {
        RunCommand();
        return;
    }
    // The pulse runs in real time whenever the game is slowed or paused, so the command still comes.
    const bool realTime = engine::Time::timeScale() != 1.0f;
    // Only x is read and it serves as the scale for the whole pulse. A button at 1.0 grows to 1.08
    // and returns to 1.0, 0.1 s each way, so the command comes about 0.2 s after the click. The
    // value is captured so that the way back ends at the starting size.
    const float scale = pulsing->localScale().x;
    engine::Tweens::Scale(*pulsing, scale + kPulseGrowth, kPulseStep)
        .SetId(GUIManager::kBlockingTweenId)
        .SetUpdate(realTime)
        .OnComplete(*this, [this, scale, realTime] {
            // Fetched again because the transform may have gone while it grew; the chain then ends
            // here and the command does not run.
            engine::Transform* back = choseTransform.get();
            if (!back) return;
            engine::Tweens::Scale(*back, scale, kPulseStep)
                .SetId(GUIManager::kBlockingTweenId)
                .SetUpdate(realTime)
                .OnComplete(*this, [this] { RunCommand(); });
        });
}

}  // namespace QuavGame::Ultilities
