/*
 * Forwards show and hide calls to the static functions of AdsManager, which do the gating, routing
 * and reporting; only a rewarded caller supplies a callback for the result.
 */
#include "ads/core/ads_manager_link.h"

#include "ads/core/ads_manager.h"

namespace Base::Ads {

// An empty function is passed instead of none, because the refusal paths of ShowInterstitial call
// the callback without testing it.
void AdsManagerLink::ShowInterstitial(const std::string& placement, const std::string& itemName, bool forceToShow) {
    AdsManager::ShowInterstitial([](AdEvent, AdType) {}, placement, itemName, forceToShow);
}

// The position reaches the network only when AdMob serves the medium rectangle; with MAX it is
// merely recorded.
void AdsManagerLink::ShowMrec() { AdsManager::ShowMrec(BannerPos::LeftCenter, {0, 0}); }

void AdsManagerLink::HideMrec() { AdsManager::HideMrec(); }

void AdsManagerLink::ShowVideoReward(AdResult status, const std::string& placement, const std::string& itemName) {
    AdsManager::ShowVideoReward(std::move(status), placement, itemName);
}

}  // namespace Base::Ads
