#include "ads/core/ads_analytics.h"

#include "services/firebase/firebase_manager.h"
#include "platform/core/log.h"

namespace Base::Ads {

namespace firebase = engine::sdk::firebase;
namespace appsflyer = engine::sdk::appsflyer;

bool AdsAnalytics::AnalyticsReady() {
    return FirebaseManager::instance && FirebaseManager::AnalyticStatus == FirebaseStatus::Initialized;
}

void AdsAnalytics::LogEvent(std::string_view name, const AdParams& parameters) {
    if (!AnalyticsReady()) {
        // The front's own check writes its warning.
        FirebaseManager::LogEvent(name);
        return;
    }
    std::vector<firebase::Parameter> sent;
    sent.reserve(parameters.size());
    for (const auto& [key, value] : parameters) sent.emplace_back(key, value);
    firebase::Analytics::LogEvent(name, sent);
}

void AdsAnalytics::LogImpression(std::string_view name, const std::vector<firebase::Parameter>& parameters) {
    if (!AnalyticsReady()) {
        FirebaseManager::LogEvent(name);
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
