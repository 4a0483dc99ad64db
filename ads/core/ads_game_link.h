#pragma once
// The ads core as the earlier layers reach it through their link (level ends, repairs, the garage's
// rewarded unlocks): it sits on the ads manager's object and hands each request to the core.
#include <string>

#include "gameplay/links/ads_manager_link.h"
#include "platform/core/behaviour.h"

namespace Base::Ads {

class AdsGameLink : public engine::Behaviour, public IAdsManager {
public:
    void ShowInterstitial(const std::string& placement, const std::string& itemName, bool forceToShow) override;
    void ShowVideoReward(AdResult status, const std::string& placement, const std::string& itemName) override;
    void ShowMrec() override;
    void HideMrec() override;
};

}  // namespace Base::Ads
