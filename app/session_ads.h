#pragma once
// The executable's stand-in for the ads core until it lands: a rewarded video is loaded and shown
// through the platform's ad network, whose device profile decides fill and whether the player watches
// to the end; the caller hears ShowSuccess when the reward was earned, Close when the ad was left
// early and ShowFailed when none could be shown. It survives scene loads; shows still playing when it
// goes are never answered.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/links/ads_manager_link.h"
#include "platform/core/behaviour.h"

namespace app {

class SessionAds : public engine::Behaviour, public Base::Ads::IAdsManager {
public:
    static constexpr const char* kRewardedUnit = "ca-app-pub-3940256099942544/5224354917";

    static SessionAds* Create();

    void ShowVideoReward(Base::Ads::AdResult status, const std::string& placement,
                         const std::string& itemName) override;

private:
    struct Show;
    // Once: the show leaves the stand-in and its caller hears the event.
    void Answer(Show& show, Base::Ads::AdEvent event);

    std::vector<std::shared_ptr<Show>> shows_;
};

}  // namespace app
