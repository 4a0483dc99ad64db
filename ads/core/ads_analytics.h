#pragma once
// Where the ads layer's analytics and attribution reports leave the game. Events go out only while
// the analytics service is initialised and a manager exists (dropped with the front's warning
// otherwise); the ads impression reports go to the service directly. Attribution events and ad
// revenue go to the attribution service.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/appsflyer.h"
#include "platform/sdk/firebase_analytics.h"

namespace Base::Ads {

// Text parameters in the order they were built.
using AdParams = std::vector<std::pair<std::string, std::string>>;

struct AdsAnalytics {
    // An event through the analytics front (its debug-mode silence applies).
    static void LogEvent(std::string_view name, const AdParams& parameters);
    // An impression report, straight to the service.
    static void LogImpression(std::string_view name, const std::vector<engine::sdk::firebase::Parameter>& parameters);
    static void SendAttributionEvent(const std::string& name, const engine::sdk::appsflyer::EventValues& values);
    static void LogAdRevenue(const std::string& network, engine::sdk::appsflyer::MediationNetwork type, double revenue,
                             const std::string& currency, const engine::sdk::appsflyer::EventValues& extra);
    static bool AnalyticsReady();
};

}  // namespace Base::Ads
