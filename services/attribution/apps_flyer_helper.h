#pragma once
// Starts the attribution service and listens to its conversion data; the first answer, success or
// failure, starts the ad-revenue module once. On its first frame it tells the service to wait up to
// 60 s for the platform's tracking answer before its first report.
//
// The developer key is a secret setting: the device profile's attribution.dev_key, else the
// environment's APPSFLYER_DEV_KEY. It is never written to a log; without one the service is not
// started and a warning says so.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/sdk/appsflyer.h"

namespace Base {

class AppsFlyerHelper : public engine::Behaviour, public engine::sdk::appsflyer::ConversionDataListener {
public:
    static constexpr const char* kDevKeyVariable = "APPSFLYER_DEV_KEY";
    static constexpr int kTrackingAnswerWait = 60;

    bool isDebug = false;
    bool getConversionData = true;
    bool isAppsFlyerAdRevenueStarted = false;
    // The store app id of the ads settings; empty unless set there.
    std::string appID;

    // The developer key in force; empty for none.
    static std::string devKey();

    void StartSDK();
    // Logs and waits 0.1 s; nothing calls it.
    static engine::Routine RequestAuthorization();

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    void Start() override;

private:
    void StartAdRevenue();
};

}  // namespace Base
