/*
 * Stands in for a network that shows nothing: Init copies the key and retry limit from the
 * settings, and each show call answers its caller before returning. No callback is held, so no
 * later close or failure has one to answer. Banner calls run from BannerInit to BannerLoad, which
 * leaves the status at LoadRequest.
 */
#include "ads/adapters/iron_helper.h"

#include <exception>

#include "ads/settings/ads_settings.h"
#include "platform/core/application.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/sdk/masked_id.h"

namespace Base::Ads {

void IronHelper::Awake() { dateTimeFirstLoadInterstitial = engine::Time::realtimeSinceStartupAsDouble(); }

void IronHelper::Init(bool) {
    try {
        const auto settings = AdsManager::SettingsAds();
        const bool iphone = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
        appKey = std::string(engine::text::Trim(iphone ? settings->ironIOSAppKey : settings->ironAndroidAppKey));
        // One setting limits all three kinds. If reading the settings throws, the fields not yet
        // assigned keep their defaults, such as a maximum of 3.
        rewardReloadMax = interReloadMax = bannerReloadMax = settings->autoReLoadMax;
    } catch (const std::exception& e) {
        AdsManager::LogError(TAG() + "Init: " + e.what());
        AdsManager::LogEvent(AdType::Inter, "ad_init_exception",
                             AdParams{{"errorDescription", e.what()}, {"mediation", EnumName(mediation)}});
    }
}

void IronHelper::ShowVideoRewarded(AdResult callback, std::string placement, std::string item) {
    rewardPlacementName = std::move(placement);
    rewardItemName = std::move(item);
    if (callback) callback(AdEvent::ShowFailed, AdType::Reward);
}

void IronHelper::ShowInterstitial(AdResult callback, std::string placement, std::string item) {
    interPlacemenetName = std::move(placement);
    interItemName = std::move(item);
    if (!IsInitInter) InterInit();
    if (callback) callback(AdEvent::ShowFailed, AdType::Inter);
}

// The key is masked before it goes into the text, so the banner logs do not carry it in full.
std::string IronHelper::BannerText(std::string_view what) const {
    return TAG() + std::string(what) + engine::sdk::MaskedId(appKey) +
           " bannerPosition: " + EnumName(AdsManager::SettingsAds()->bannerPosition);
}

void IronHelper::BannerInit() {
    AdsManager::Log(BannerText("BannerInit "));
    if (!AdsManager::IsNotShowAds()) BannerLoad();
}

void IronHelper::BannerLoad() {
    AdsManager::Log(BannerText("BannerLoad "));
    // Report ignores an unchanged value, so a repeated BannerLoad logs again but sends no second
    // status.
    SetStatusBanner(AdEvent::LoadRequest);
}

void IronHelper::BannerShow() { AdsManager::Log(BannerText("BannerShow ")); }

void IronHelper::BannerHide() { AdsManager::Log(BannerText("BannerHide ")); }

void IronHelper::BannerDestroy() {
    AdsManager::Log(BannerText("BannerDestroy "));
    BannerIsInit = false;
}

}  // namespace Base::Ads
