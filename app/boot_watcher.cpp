/*
 * Logs the start-up from two sources: progress events, subscribed to in Awake, and the splash's
 * state, polled in Update. Once a splash has been seen and none is showing, it logs the service
 * results and destroys its own object.
 */
#include "app/boot_watcher.h"

#include "ads/splash/ads_splash.h"
#include "app/session_log.h"
#include "foundation/core/enum_names.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "services/firebase/firebase_manager.h"

namespace app {

using Base::Ads::AdsSplash;

BootWatcher* BootWatcher::Create() {
    engine::GameObject* object = engine::GameObject::Create("BootWatcher");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<BootWatcher>();
}

void BootWatcher::Awake() {
    // One line per step: the countdown's texts that follow at the same progress are left out.
    progress_ = AdsSplash::OnProgress.Scoped([this](const std::string& text, float progress) {
        // The picker's countdown reports 0.85 once and then 0.9 repeatedly, which gives two lines.
        // The starting value of -1 lets a first progress of 0 through.
        if (progress == lastProgress_) return;
        lastProgress_ = progress;
        SessionLog::Line("start-up: " + text + " (" + engine::text::Format(progress * 100, "0") + " %)");
    });
}

void BootWatcher::Update() {
    const AdsSplash* splash = engine::FindObjectOfType<AdsSplash>();
    if (splash) splashSeen_ = true;
    const bool picker = splash && splash->actionScreen && splash->actionScreen->activeInHierarchy();
    if (picker != pickerShown_) {
        pickerShown_ = picker;
        SessionLog::Line(picker ? "birth-year picker on screen" : "birth-year picker gone");
    }
    // Without splashSeen_ the watch would end before the splash has even appeared.
    if (!splashSeen_ || AdsSplash::IsShowing) return;
    SessionLog::Line("start-up done: analytics " + Base::EnumName(Base::FirebaseManager::AnalyticStatus) +
                     ", remote configuration " + Base::EnumName(Base::FirebaseManager::RemoteStatus));
    engine::Destroy(&gameObject());
}

}  // namespace app
