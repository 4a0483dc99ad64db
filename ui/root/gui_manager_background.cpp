// The loading background over scene changes: a copy of its template fades in over 0.75 s, mutes the
// sound and marks the flow as loading; its close fades it out, releases it and undoes both.
#include "foundation/core/quav_helper.h"
#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_tweens.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

engine::Routine GUIManager::ShowBackground(std::function<void()> onDoneLoad, bool withClose, float timeWait,
                                           std::function<void()> onCloseLoad) {
    return Joining(StartCoroutine(IShowBackground(std::move(onDoneLoad), withClose, timeWait, std::move(onCloseLoad))));
}

// If no copy is made, the routine ends without either callback. Without withClose the background
// stays up until CloseBackGround is called.
engine::Routine GUIManager::IShowBackground(std::function<void()> onDoneLoad, bool withClose, float timeWait,
                                            std::function<void()> onCloseLoad) {
    // Kept apart from the background member, which a later call may point at a newer copy; this
    // routine must close its own.
    engine::Ref<engine::GameObject> shown;
    auto created = [this, &shown](engine::GameObject& instance) {
        shown = &instance;
        background = &instance;
        RenderThroughCameraUI(instance);
        if (auto* group = instance.GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    };
    co_await BackGroundUI.InstantiateAsync(transform(), created);
    engine::GameObject* instance = shown.get();
    if (!instance) co_return;
    if (auto* group = instance->GetComponent<engine::CanvasGroup>()) {
        // The work behind the background starts only once the fade-in has completed. The callback
        // holds its own copy of onDoneLoad because the routine may have ended by then.
        engine::UiTweens::Fade(*group, 1, kBackgroundFade).OnComplete(*instance, [onDoneLoad] {
            if (onDoneLoad) onDoneLoad();
            SoundManager::Instance()->MuteSound(true, true);
            QuavHelper::LogEvent("Loading_Screen");
            GameManager::Instance()->isLoading = true;
        });
    }
    if (!withClose) co_return;
    // The wait counts from the start of the fade-in. With timeWait 2, the close begins at 2 s and
    // onCloseLoad runs at 2.5 s, while the 0.75 s fade-out is still going.
    co_await engine::Seconds(timeWait);
    CloseBackground(shown.get());
    co_await engine::Seconds(kAfterBackgroundClose);
    if (onCloseLoad) onCloseLoad();
}

void GUIManager::CloseBackGround() { CloseBackground(background.get()); }

void GUIManager::CloseBackground(engine::GameObject* closing) {
    // Drops entries whose background is gone, so the list holds only live ones; a second close of
    // a fading background then returns below.
    std::erase_if(closing_, [](const engine::Ref<engine::GameObject>& gone) { return !gone; });
    if (!closing || closing->IsDestroying()) return;
    for (const engine::Ref<engine::GameObject>& fading : closing_)
        if (fading == closing) return;
    // Only cleared when it is this copy: a newer background stays current.
    if (background == closing) background.reset();
    auto* group = closing->GetComponent<engine::CanvasGroup>();
    // Without a group there was no fade-in to mute the sound or set isLoading, so there is nothing
    // to undo.
    if (!group) {
        BackGroundUI.ReleaseInstance(closing);
        return;
    }
    // A fade-in still running finishes first, so the work behind the background always runs.
    engine::Tweens::KillTarget(*group, true);
    engine::Ref<engine::GameObject> faded(closing);
    closing_.push_back(faded);
    // Comes after the finished fade-in, whose callback sets isLoading to true; in the other order
    // the flag and the mute would stay on. A close 0.3 s into the fade-in therefore still runs
    // onDoneLoad first.
    engine::UiTweens::Fade(*group, 0, kBackgroundFade).OnComplete(*this, [this, faded] {
        if (BackGroundUI) BackGroundUI.ReleaseInstance(faded.get());
        SoundManager::Instance()->MuteSound(false, true);
        GameManager::Instance()->isLoading = false;
    });
}

}  // namespace QuavGame::Ultilities
