#pragma once
// Where the ads layer's analytics and attribution reports leave the game. Events go through the
// analytics front, with its name rules and its debug-mode silence; the impression reports go to the
// service directly while analytics are initialised. Attribution events and ad revenue go to the
// attribution service.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/appsflyer.h"
#include "services/firebase/event_parameters.h"
#include "platform/sdk/firebase_analytics.h"

namespace Base::Ads {

// The parameters of an ads event, in the order they were built.
using AdParams = EventParameters;

struct AdsAnalytics {
    // An event through the analytics front.
    static void LogEvent(std::string_view name, const AdParams& parameters);
    // An impression report, straight to the service.
    static void LogImpression(std::string_view name, const std::vector<engine::sdk::firebase::Parameter>& parameters);
    static void SendAttributionEvent(const std::string& name, const engine::sdk::appsflyer::EventValues& values);
    static void LogAdRevenue(const std::string& network, engine::sdk::appsflyer::MediationNetwork type, double revenue,
                             const std::string& currency, const engine::sdk::appsflyer::EventValues& extra);
    static bool AnalyticsReady();
};

}  // namespace Base::Ads
