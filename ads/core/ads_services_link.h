#pragma once
// How the services reach the ads layer: the core's connection text and ad-pacing clock, and the
// overlay's notices. It sits on the ads manager's object and links itself when it wakes.
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "services/links/ads_links.h"

namespace Base::Ads {

class AdsServicesLink : public engine::Behaviour, public Base::IAdsManager, public Base::IAdsToast {
public:
    std::string InternetStatus() const override;
    void RestartAdPacing() override;
    void ShowNotice(std::string_view message, float durationAutoHide) override;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Base::Ads
