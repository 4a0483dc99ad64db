// Button gating, the press delay and the native-ad area.
#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

bool GUIManager::CanInteractiveWithButton() const { return engine::Tweens::PlayingCount(kBlockingTweenId) == 0; }

void GUIManager::DelayPress() { StartCoroutine(IDelayPress()); }

engine::Routine GUIManager::IDelayPress() {
    engine::GameObject* system = EventSystem.get();
    if (!system) co_return;
    press_delayed_ = true;
    system->SetActive(false);
    co_await engine::RealSeconds(kPressDelay);
    press_delayed_ = false;
    if (engine::GameObject* again = EventSystem.get()) again->SetActive(true);
}

void GUIManager::OnDisable() {
    // The delay's routine stops with the root: input must not stay off for good.
    if (!press_delayed_) return;
    press_delayed_ = false;
    if (engine::GameObject* system = EventSystem.get()) system->SetActive(true);
}

void GUIManager::ShowNative(bool show) {
    engine::CanvasGroup* group = nativeCanvas.get();
    if (!group) return;
    group->SetAlpha(show ? 1.0f : 0.0f);
    group->blocksRaycasts = show;
}

}  // namespace QuavGame::Ultilities
