/*
 * Passes reports on to the analytics and attribution services without keeping any state. Ordinary
 * events rely on FirebaseManager for their checks, while LogImpression bypasses it and so has to
 * ask AnalyticsReady itself. The attribution calls are forwarded with no readiness check here.
 */
#include "ads/core/ads_analytics.h"

#include "services/firebase/firebase_manager.h"
#include "platform/core/log.h"

namespace Base::Ads {

namespace firebase = engine::sdk::firebase;
namespace appsflyer = engine::sdk::appsflyer;

bool AdsAnalytics::AnalyticsReady() {
    // The instance is tested as well as the status, so a status left over without a manager does
    // not count as ready.
    return FirebaseManager::instance && FirebaseManager::AnalyticStatus == FirebaseStatus::Initialized;
}

void AdsAnalytics::LogEvent(std::string_view name, const AdParams& parameters) {
    FirebaseManager::LogEvent(name, parameters);
}

void AdsAnalytics::LogImpression(std::string_view name, const std::vector<firebase::Parameter>& parameters) {
    if (!AnalyticsReady()) {
        // An impression that comes too early is dropped, not queued; the warning gives the current
        // status and the event name.
        engine::Log::Warning(std::string(FirebaseManager::TAG) + "AnalyticStatus: " +
                             EnumName(FirebaseManager::AnalyticStatus) + " " + std::string(name));
        return;
    }
    firebase::Analytics::LogEvent(name, parameters);
}

void AdsAnalytics::SendAttributionEvent(const std::string& name, const appsflyer::EventValues& values) {
    appsflyer::AppsFlyer::sendEvent(name, values);
}

void AdsAnalytics::LogAdRevenue(const std::string& network, appsflyer::MediationNetwork type, double revenue,
                                const std::string& currency, const appsflyer::EventValues& extra) {
    appsflyer::AdRevenue::logAdRevenue(network, type, revenue, currency, extra);
}

}  // namespace Base::Ads
