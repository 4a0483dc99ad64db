/*
 * Checks unit ids and answers requests without putting an ad on screen. Init fills the ids that
 * the later calls test, so it has to run first; until then they are empty and those calls log an
 * error or return early. Rewarded and interstitial shows answer within the call, while medium
 * rectangles report their progress through status changes alone.
 */
#include "ads/adapters/max_helper.h"

#include <exception>

#include "ads/settings/ads_settings.h"
#include "platform/core/text.h"
#include "platform/sdk/masked_id.h"

namespace Base::Ads {

namespace {

std::string Trimmed(const std::string& text) { return std::string(engine::text::Trim(text)); }

}  // namespace

bool MaxHelper::HasId(const std::string& id, std::string_view name) const {
    if (!id.empty()) return true;
    AdsManager::LogError(TAG() + std::string(name) + " Id is NULL or EMPTY --> return");
    return false;
}

void MaxHelper::Init(bool) {
    try {
        const AdUnitIdBase& ids = AdsManager::SettingsAds()->MaxIds();
        // Trimming comes before any check, so an id made up only of spaces ends up empty and HasId
        // refuses it.
        bannerId = Trimmed(ids.bannerUnitId);
        interId = Trimmed(ids.interUnitId);
        rewardId = Trimmed(ids.rewaredUnitId);
        mrecUnitId = Trimmed(ids.mrecUnitId);
        appOpenUnitId = Trimmed(ids.appOpenUnitId);
    } catch (const std::exception& e) {
        AdsManager::LogError(TAG() + "Init: " + e.what());
    }
}

// The answer of HasId is dropped here: the call serves just to log a missing id.
void MaxHelper::RewardInit() { HasId(rewardId, "Reward"); }

void MaxHelper::RewardLoad() { HasId(rewardId, "Reward"); }

void MaxHelper::InterInit() { HasId(interId, "Inter"); }

void MaxHelper::InterLoad() {
    if (!HasId(interId, "Inter")) return;
    SetStatusInter(AdEvent::LoadRequest);
    AdsManager::LogError(TAG() + "InterLoad");
}

void MaxHelper::InterOnReady() {
    SetStatusInter(AdEvent::LoadAvaiable);
    interReloadCount = 0;
}

void MaxHelper::ShowVideoRewarded(AdResult callback, std::string placement, std::string item) {
    // RewardInit leaves IsInitReward as it is, so while the flag is false a missing id is logged
    // on each show.
    if (!IsInitReward) RewardInit();
    rewardPlacementName = std::move(placement);
    rewardItemName = std::move(item);
    if (callback) callback(AdEvent::ShowFailed, AdType::Reward);
}

void MaxHelper::ShowInterstitial(AdResult callback, std::string placement, std::string item) {
    if (!IsInitInter) InterInit();
    interPlacemenetName = std::move(placement);
    interItemName = std::move(item);
    if (callback) callback(AdEvent::ShowFailed, AdType::Inter);
}

void MaxHelper::BannerInit() {
    if (!HasId(bannerId, "Banner")) return;
    AdsManager::Log(TAG() + "Init Banner Id" + engine::sdk::MaskedId(bannerId) +
                    " IsNotShowAds: " + engine::text::Bool(AdsManager::IsNotShowAds()));
    // With ads switched off, BannerIsInit stays as it was and no load follows.
    if (AdsManager::IsNotShowAds()) return;
    BannerIsInit = true;
    BannerLoad();
}

void MaxHelper::BannerLoad() {
    if (!HasId(bannerId, "Banner")) return;
    AdsManager::Log("LoadBanner: " + EnumName(AdsManager::SettingsAds()->bannerPosition));
}

void MaxHelper::BannerDestroy() { HasId(bannerId, "Banner"); }

void MaxHelper::MRecInit() {
    if (!MRecIsInit) {
        if (mrecUnitId.empty()) {
            AdsManager::LogError(TAG() + "MRec Id is NULL or EMPTY");
            return;
        }
        MRecIsInit = true;
    }
    AdsManager::Log(TAG() + "MRec: " + engine::sdk::MaskedId(mrecUnitId));
}

void MaxHelper::MRecLoad() {
    if (mrecUnitId.empty()) {
        AdsManager::Log(TAG() + "MRec: adUnitId NULL or EMPTY --> return");
        return;
    }
    // Keeps a second request from starting while one is pending; another status has to be set
    // before a new load is accepted.
    if (rectangleStatus == AdEvent::LoadRequest) {
        AdsManager::Log(TAG() + "MRec: is loading --> return");
        return;
    }
    SetStatusRectangle(AdEvent::LoadRequest);
    if (rectangleIsReady) SetStatusRectangle(AdEvent::LoadAvaiable);
}

void MaxHelper::MrecShow() {
    MRecInit();
    MRecLoad();
    // With an id set and no rectangle ready, a first call reports LoadRequest, ShowRequest and
    // ShowNotAvailable. That last status lets the next call load again. With an empty id the load
    // returns early, and the last two are still reported.
    SetStatusRectangle(AdEvent::ShowRequest);
    SetStatusRectangle(rectangleIsReady ? AdEvent::Show : AdEvent::ShowNotAvailable);
}

}  // namespace Base::Ads
