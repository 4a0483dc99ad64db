#pragma once
// The attribution service: initialised with the developer key and the app id, optionally told to
// wait for the platform's tracking answer, then started; it takes custom events and, through its
// ad-revenue module, ad revenue, and answers the conversion-data listener after start (on the main
// thread, after the profile's latency; on iOS also after the tracking answer or the wait's time-out).
//
// The developer key is a secret: it is kept out of every record (attribution.jsonl) and every line
// the service logs, also when it turns up in a text the game hands over.
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/owner_bound.h"
#include "platform/sdk/runtime.h"

namespace engine::sdk::appsflyer {

// Implemented by the game's attribution component. A listener that is also an engine Object (a
// component) is called only while it exists; any other listener must outlive the service.
class ConversionDataListener {
public:
    virtual ~ConversionDataListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class MediationNetwork {
    GoogleAdMob,
    IronSource,
    ApplovinMax,
    Fyber,
    Appodeal,
    Admost,
    Topon,
    Tradplus,
    Yandex,
    Custom
};
std::string_view MediationNetworkName(MediationNetwork network);

using EventValues = std::map<std::string, std::string>;

class AppsFlyer {
public:
    static void setIsDebug(bool debug);
    static bool isDebug();
    // `listener` may be null (no conversion data is then delivered).
    static void initSDK(const std::string& devKey, const std::string& appId, ConversionDataListener* listener);
    static void startSDK();
    // iOS: the first report waits up to `seconds` for the player's answer to the tracking prompt.
    static void waitForATTUserAuthorizationWithTimeoutInterval(int seconds);
    static void sendEvent(const std::string& eventName, const EventValues& eventValues);
    // The service's own log: written only in debug mode, as method + text.
    static void AFLog(std::string_view methodName, std::string_view text);
};

// The ad-revenue module.
class AdRevenue {
public:
    static void setIsDebug(bool debug);
    static void start();
    static void logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                             double eventRevenue, const std::string& revenueCurrency,
                             const EventValues& additionalParameters);
};

// The local backend.
class AttributionService final : public Backend {
public:
    explicit AttributionService(Runtime& runtime) : runtime_(runtime) {}
    static AttributionService& Get() { return Runtime::Get().backend<AttributionService>(); }

    void SetDebug(bool debug);
    bool debug() const;
    void Init(const std::string& dev_key, const std::string& app_id, ConversionDataListener* listener);
    void Start();
    void WaitForTrackingAnswer(int seconds);
    void SendEvent(const std::string& name, const EventValues& values);
    void Log(std::string_view method, std::string_view text) const;
    void SetRevenueDebug(bool debug);
    void StartRevenue();
    void LogAdRevenue(const std::string& network, MediationNetwork mediation, double revenue,
                      const std::string& currency, const EventValues& extra);

    bool started() const;
    bool revenueStarted() const;

private:
    // The text with every occurrence of the developer key masked.
    std::string Redact(std::string_view text) const;
    Recorder::Json RedactValues(const EventValues& values) const;
    void Record(std::string_view call, Recorder::Json fields);

    Runtime& runtime_;
    mutable std::mutex mutex_;
    std::string dev_key_;
    std::string app_id_;
    bool debug_ = false;
    bool initialised_ = false;
    bool started_ = false;
    bool revenue_started_ = false;
    int tracking_wait_seconds_ = 0;
    // Hands the conversion answer (success, payload) to the listener; empty without one.
    OwnerBound<void(bool, const std::string&)> listener_;
};

}  // namespace engine::sdk::appsflyer
