#pragma once
// The ads layer, built on top of the services, as the services call it: the ads core's connection
// text and ad-pacing clock, and the ads overlay's notices. The ads core and the overlay link
// themselves when they wake; without them the connection text is read from the device and a
// notice is dropped with the overlay's own warning.
#include <string>
#include <string_view>

#include "foundation/links/component_link.h"

namespace Base {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    // "Wifi", "Carrier" or "None".
    virtual std::string InternetStatus() const = 0;
    // Moves the time of the last shown ad to now, so the time-based ad pacing starts anew.
    virtual void RestartAdPacing() = 0;
};

class IAdsToast {
public:
    virtual ~IAdsToast() = default;
    virtual void ShowNotice(std::string_view message, float durationAutoHide) = 0;
};

using AdsManagerLink = ComponentLink<IAdsManager>;
using AdsToastLink = ComponentLink<IAdsToast>;

// The ads core's connection text, or the device's own when there is no ads core.
std::string AdsInternetStatus();
// Through the ads overlay; without one the warning "AdsToast NULL".
void AdsShowNotice(std::string_view message, float durationAutoHide);

}  // namespace Base
