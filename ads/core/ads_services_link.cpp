/*
 * Forwards the services' calls to the ads manager and the toast, and offers itself to both of
 * their links from Awake until OnDestroy.
 */
#include "ads/core/ads_services_link.h"

#include "ads/core/ads_manager.h"
#include "ads/toast/ads_toast.h"

namespace Base::Ads {

std::string AdsServicesLink::InternetStatus() const { return AdsManager::InternetStatus(); }

// Moves the last-ad time to now, as if an ad had just been shown.
void AdsServicesLink::RestartAdPacing() { AdsManager::SetLastTimeShowAd(AdsManager::Now()); }

void AdsServicesLink::ShowNotice(std::string_view message, float durationAutoHide) {
    AdsToast::ShowNotice(std::string(message), durationAutoHide);
}

void AdsServicesLink::Awake() {
    AdsManagerLink::Set(*this);
    AdsToastLink::Set(*this);
}

void AdsServicesLink::OnDestroy() {
    AdsManagerLink::Clear(*this);
    AdsToastLink::Clear(*this);
}

}  // namespace Base::Ads
