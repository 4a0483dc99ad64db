/*
 * Turns the state events of the ads core into session log lines, for as long as the caller keeps
 * the returned subscription.
 */
#include "app/ad_watcher.h"

#include <string>

#include "ads/core/ads_manager.h"
#include "app/session_log.h"
#include "platform/core/time.h"

namespace app {

engine::Subscription FollowAds() {
    using Base::Ads::AdEvent;
    using Base::Ads::AdType;
    return Base::Ads::AdsManager::OnStateChanged.Scoped([](AdType type, AdEvent event, std::string placement,
                                                           std::string) {
        // These kinds log only their appearance and return before the full-screen handling.
        if (type == AdType::Banner || type == AdType::Mrec) {
            if (event == AdEvent::Show)
                SessionLog::Line(std::string(type == AdType::Banner ? "banner" : "medium rectangle") + " on screen");
            return;
        }
        if (!Base::Ads::IsFullScreen(type)) return;
        if (event == AdEvent::Show) SessionLog::Line("ad on screen: " + Base::EnumName(type) + " (" + placement + ")");
        // A failed show also counts as gone; the time scale then tells whether the game was left
        // paused.
        if (event == AdEvent::Close || event == AdEvent::ShowFailed) {
            const bool running = engine::Time::timeScale() > 0;
            SessionLog::Line("ad gone: " + Base::EnumName(type) + (running ? ", game running" : ", game paused"));
        }
    });
}

}  // namespace app
