#include "services/attribution/apps_flyer_helper.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/sdk/runtime.h"

namespace Base {

namespace appsflyer = engine::sdk::appsflyer;

std::string AppsFlyerHelper::devKey() {
    const std::string& fromProfile = engine::sdk::Runtime::Get().profile()->attribution.dev_key;
    if (!fromProfile.empty()) return fromProfile;
    const char* fromEnvironment = std::getenv(kDevKeyVariable);
    return fromEnvironment ? fromEnvironment : "";
}

void AppsFlyerHelper::Start() { appsflyer::AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(kTrackingAnswerWait); }

void AppsFlyerHelper::StartSDK() {
    const std::string key = devKey();
    if (key.empty()) {
        engine::Log::Warning(std::string("[AppsFlyer] no developer key (device profile attribution.dev_key or ") +
                             kDevKeyVariable + "); attribution stays off");
        return;
    }
    appsflyer::AppsFlyer::setIsDebug(isDebug);
    appsflyer::AppsFlyer::initSDK(key, appID, getConversionData ? this : nullptr);
    appsflyer::AppsFlyer::startSDK();
    if (isDebug) appsflyer::AppsFlyer::AFLog("[AppsFlyer] StartSDK", " AppleAppId: " + appID);
}

engine::Routine AppsFlyerHelper::RequestAuthorization() {
    engine::Log::Info("[AppsFlyer] RequestAuthorization...");
    co_await engine::Seconds(0.1f);
}

void AppsFlyerHelper::onConversionDataSuccess(const std::string& conversionData) {
    appsflyer::AppsFlyer::AFLog("[AppsFlyer] onConversionDataSuccess", conversionData);
    StartAdRevenue();
}

void AppsFlyerHelper::onConversionDataFail(const std::string& error) {
    engine::Log::Error("[AppsFlyer] onConversionDataFail: " + error);
    StartAdRevenue();
}

void AppsFlyerHelper::onAppOpenAttribution(const std::string& attributionData) {
    appsflyer::AppsFlyer::AFLog("[AppsFlyer] onAppOpenAttribution", attributionData);
}

void AppsFlyerHelper::onAppOpenAttributionFailure(const std::string& error) {
    engine::Log::Error("[AppsFlyer] onAppOpenAttributionFailure: " + error);
}

void AppsFlyerHelper::StartAdRevenue() {
    if (isAppsFlyerAdRevenueStarted) return;
    isAppsFlyerAdRevenueStarted = true;
    appsflyer::AdRevenue::setIsDebug(isDebug);
    appsflyer::AdRevenue::start();
    engine::Log::Info("[AppsFlyer] AppsFlyerAdRevenue Start");
}

}  // namespace Base
