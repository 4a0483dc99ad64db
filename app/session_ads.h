#pragma once
// The executable's stand-in for the ads core until it lands: a rewarded video is loaded and shown
// through the platform's ad network, whose device profile decides fill and whether the player watches
// to the end; the caller hears ShowSuccess when the reward was earned, ShowFailed otherwise. It
// survives scene loads.
#include <memory>
#include <string>

#include "gameplay/links/ads_manager_link.h"
#include "platform/core/behaviour.h"

namespace engine::sdk::admob {
class RewardedAd;
}

namespace app {

class SessionAds : public engine::Behaviour, public Base::Ads::IAdsManager {
public:
    static constexpr const char* kRewardedUnit = "ca-app-pub-3940256099942544/5224354917";

    static SessionAds* Create();

    void ShowVideoReward(Base::Ads::AdResult status, const std::string& placement,
                         const std::string& itemName) override;
};

}  // namespace app
