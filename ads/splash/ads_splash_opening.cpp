// The splash's opening ads: the medium rectangle and the interstitial, each loaded in up to three
// attempts, and the picker screen that shows the medium rectangle.
#include <memory>
#include <string>
#include <vector>

#include "ads/core/ads_manager.h"
#include "ads/objects/admob_interstitial.h"
#include "ads/objects/admob_mrec.h"
#include "ads/settings/ads_settings.h"
#include "ads/splash/ads_splash.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "services/firebase/firebase_manager.h"

namespace Base::Ads {

const AdsSplash::Attempt AdsSplash::kMrecAttempts[3] = {
    {"Checking... resource data...", 0.4f, "ftue_open_high"},
    {"Checking... resource data again...", 0.45f, "ftue_open_medium"},
    {"Checking... resource data again and again...", 0.5f, "ftue_open_all"}};

const AdsSplash::Attempt AdsSplash::kInterAttempts[3] = {
    {"Checking... open world data...", 0.65f, "ftue_open_high"},
    {"Checking... open world data again...", 0.75f, "ftue_open_medium"},
    {"Checking... open world data again and again...", 0.8f, "ftue_open_all"}};

namespace {

std::string Capitals(AdEvent event) { return engine::text::ToUpperInvariant(EnumName(event)); }

}  // namespace

engine::Routine AdsSplash::LoadWithRetries(const Attempt (&attempts)[3], const AdEvent& last, AttemptLoad load) {
    for (size_t attempt = 0; attempt < 3; ++attempt) {
        // A load that filled or timed out ends the attempts.
        if (attempt > 0 && last != AdEvent::LoadNotAvaiable) co_return;
        const Attempt& step = attempts[attempt];
        Progress(step.text, step.progress, timeOutLoadAd * 0.5f, true);
        co_await load(step, attempt);
        co_await engine::Seconds(kShortWait);
    }
}

engine::Routine AdsSplash::LoadOpeningMrec() {
    if (!mrecAd) co_return;
    mrecAd->InitAd(AdsManager::SettingsAds()->AdmobIds().mrecOpenIds);
    // The core must not bring this one back after an app-open ad.
    AdsManager::core.IsShowMrecRequest = false;
    lastMrec_ = AdEvent::None;
    auto load = [this](const Attempt& step, size_t) {
        auto heard = [this](std::shared_ptr<engine::sdk::admob::BannerView>, AdEvent event) {
            AdsManager::Log("Mrec is " + Capitals(event) + "...");
            lastMrec_ = event;
        };
        return mrecAd ? mrecAd->IELoadAd(heard, "", "ftue_open", step.item, timeOutLoadAd) : engine::Routine();
    };
    co_await LoadWithRetries(kMrecAttempts, lastMrec_, load);
}

engine::Routine AdsSplash::LoadOpeningInter() {
    if (!interAd) co_return;
    const std::vector<std::string> ids = AdsManager::SettingsAds()->AdmobIds().interOpenIds;
    lastInter_ = AdEvent::None;
    auto load = [this, ids](const Attempt& step, size_t attempt) {
        // Each retry moves on to the next unit id, round the list.
        const std::string unit = ids.empty() ? std::string() : ids[attempt % ids.size()];
        auto heard = [this](AdEvent event, AdType) {
            AdsManager::Log("Interstitial is " + Capitals(event) + "...");
            lastInter_ = event;
        };
        return interAd ? interAd->LoadAd(heard, unit, "ftue_open", step.item, timeOutLoadAd, true) : engine::Routine();
    };
    co_await LoadWithRetries(kInterAttempts, lastInter_, load);
}

void AdsSplash::ShowPicker() {
    if (actionScreen) actionScreen->SetActive(true);
    mrecAd->ShowAd();
    FirebaseManager::LogEvent("year_confirm_show");
    autoCloseCour = StartCoroutine(Countdown(autoCloseTime));
}

}  // namespace Base::Ads
