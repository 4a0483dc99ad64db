#pragma once
// The interstitials the game requests between its screens: only while the stored switch "UseInter"
// reads "true" and the catalogue's developer switch unlockAll is off, and never waited for.
#include <string>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/links/ads_manager_link.h"

namespace QuavGame::Ultilities {

inline void ShowAllowedInterstitial(const std::string& placement) {
    if (DataManager::Instance()->unlockAll || GameDatas::UseInter() != "true") return;
    if (Base::Ads::IAdsManager* ads = AdsManagerInstance()) ads->ShowInterstitial(placement, "default", false);
}

}  // namespace QuavGame::Ultilities
