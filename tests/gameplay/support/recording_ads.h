#pragma once
// The ads layer for the gameplay tests: it records the interstitials asked for and shows nothing.
#include <functional>
#include <string>
#include <vector>

#include "gameplay/links/ads_manager_link.h"
#include "platform/core/behaviour.h"

namespace gameplay_test {

class RecordingAds : public engine::Behaviour, public Base::Ads::IAdsManager {
public:
    std::vector<std::string> interstitials;
    void ShowInterstitial(const std::string& placement, const std::string&, bool) override {
        interstitials.push_back(placement);
    }
    void ShowVideoReward(Base::Ads::AdResult, const std::string&, const std::string&) override {}
    void ShowMrec() override {}
    void HideMrec() override {}
};

}  // namespace gameplay_test
