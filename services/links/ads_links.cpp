/*
 * Forwards the services' calls to the ads core and the overlay through their links, looked up anew
 * at each call, so either may appear or go away between calls.
 */
#include "services/links/ads_links.h"

#include "platform/core/log.h"
#include "platform/sdk/web_request.h"

namespace Base {

std::string AdsInternetStatus() {
    if (const IAdsManager* ads = AdsManagerLink::Get()) return ads->InternetStatus();
    switch (engine::sdk::web::InternetReachability()) {
        case engine::sdk::NetworkReachability::ReachableViaLocalAreaNetwork: return "Wifi";
        case engine::sdk::NetworkReachability::ReachableViaCarrierDataNetwork: return "Carrier";
        // Shares the "None" below with any value not listed here.
        case engine::sdk::NetworkReachability::NotReachable: break;
    }
    return "None";
}

void AdsShowNotice(std::string_view message, float durationAutoHide) {
    if (IAdsToast* toast = AdsToastLink::Get())
        toast->ShowNotice(message, durationAutoHide);
    else
        engine::Log::Warning("AdsToast NULL");
}

}  // namespace Base
