#pragma once
// The ads layer for the gameplay tests: it records the interstitials and rewarded videos asked for,
// shows nothing, and answers each video at once with the outcome the test set.
#include <functional>
#include <string>
#include <vector>

#include "gameplay/links/ads_manager_link.h"
#include "platform/core/behaviour.h"

namespace gameplay_test {

class RecordingAds : public engine::Behaviour, public Base::Ads::IAdsManager {
public:
    std::vector<std::string> interstitials;
    std::vector<std::string> videos;
    Base::Ads::AdEvent videoAnswer = Base::Ads::AdEvent::ShowNotAvailable;

    void ShowInterstitial(const std::string& placement, const std::string&, bool) override {
        interstitials.push_back(placement);
    }
    void ShowVideoReward(Base::Ads::AdResult status, const std::string& placement, const std::string&) override {
        videos.push_back(placement);
        if (status) status(videoAnswer, Base::Ads::AdType::Reward);
    }
    void ShowMrec() override {}
    void HideMrec() override {}
};

}  // namespace gameplay_test
