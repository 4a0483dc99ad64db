#include "app/session_ads.h"

#include <array>

#include "ads/core/ads_manager.h"
#include "app/session_log.h"
#include "platform/core/time.h"

namespace app {

namespace {

using Base::Ads::AdEvent;
using Base::Ads::AdsManager;
using Base::Ads::AdType;

constexpr std::array kMoments{"level_end", "reward_closed", "garage_unlock"};

std::string AnswerText(AdEvent event, AdType type) {
    return Base::EnumName(event) + " (" + Base::EnumName(type) + ")";
}

}  // namespace

bool IsAdMoment(std::string_view name) {
    for (const char* moment : kMoments)
        if (name == moment) return true;
    return false;
}

std::string AdMomentNames() {
    std::string names;
    for (const char* moment : kMoments) names += (names.empty() ? "" : ", ") + std::string(moment);
    return names;
}

void PlayAdMoment(std::string_view name) {
    if (name == "level_end") {
        SessionLog::Line("level finished");
        AdsManager::ShowInterstitial(
            [](AdEvent event, AdType type) { SessionLog::Line("level end interstitial: " + AnswerText(event, type)); },
            "ad_interstitial_finishlevel", "default");
        AdsManager::ShowMrec(Base::Ads::BannerPos::LeftCenter, {0, 0});
    } else if (name == "reward_closed") {
        SessionLog::Line("reward panel closed");
        AdsManager::HideMrec();
    } else if (name == "garage_unlock") {
        SessionLog::Line("garage: unlock by video");
        AdsManager::ShowVideoReward(
            [](AdEvent event, AdType type) {
                SessionLog::Line("garage video: " + AnswerText(event, type));
                if (event == AdEvent::ShowSuccess) SessionLog::Line("garage: item unlocked");
            },
            "ad_videoreward_getnitro", "default");
    }
}

engine::Subscription FollowAds() {
    return AdsManager::OnStateChanged.Scoped([](AdType type, AdEvent event, std::string placement, std::string) {
        if (type == AdType::Banner || type == AdType::Mrec) {
            if (event == AdEvent::Show)
                SessionLog::Line(std::string(type == AdType::Banner ? "banner" : "medium rectangle") + " on screen");
            return;
        }
        if (!Base::Ads::IsFullScreen(type)) return;
        if (event == AdEvent::Show) SessionLog::Line("ad on screen: " + Base::EnumName(type) + " (" + placement + ")");
        if (event == AdEvent::Close || event == AdEvent::ShowFailed) {
            const bool running = engine::Time::timeScale() > 0;
            SessionLog::Line("ad gone: " + Base::EnumName(type) + (running ? ", game running" : ", game paused"));
        }
    });
}

}  // namespace app
