#include "ads/core/ads_manager_link.h"

#include "ads/core/ads_manager.h"

namespace Base::Ads {

void AdsManagerLink::ShowVideoReward(AdResult status, const std::string& placement, const std::string& itemName) {
    AdsManager::ShowVideoReward(std::move(status), placement, itemName);
}

}  // namespace Base::Ads
