/*
 * Forwards requests to the static AdsManager calls, filling in what the link's interface leaves
 * out.
 */
#include "ads/core/ads_game_link.h"

#include "ads/core/ads_manager.h"

namespace Base::Ads {

void AdsGameLink::ShowInterstitial(const std::string& placement, const std::string& itemName, bool forceToShow) {
    // The interface has no callback, so an empty one is passed and the caller does not learn the
    // outcome.
    AdsManager::ShowInterstitial([](AdEvent, AdType) {}, placement, itemName, forceToShow);
}

void AdsGameLink::ShowMrec() { AdsManager::ShowMrec(BannerPos::LeftCenter, {0, 0}); }

void AdsGameLink::HideMrec() { AdsManager::HideMrec(); }

void AdsGameLink::ShowVideoReward(AdResult status, const std::string& placement, const std::string& itemName) {
    AdsManager::ShowVideoReward(std::move(status), placement, itemName);
}

}  // namespace Base::Ads
