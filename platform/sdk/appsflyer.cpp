#include "platform/sdk/appsflyer.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::sdk::appsflyer {

namespace {
constexpr std::string_view kMask = "<developer key>";

// The listener's conversion answer; bound to the listener when it is a scene object, so that it
// hears nothing once it is gone.
OwnerBound<void(bool, const std::string&)> ConversionAnswer(ConversionDataListener* listener) {
    if (!listener) return {};
    auto answer = [listener](bool success, const std::string& payload) {
        if (success)
            listener->onConversionDataSuccess(payload);
        else
            listener->onConversionDataFail(payload);
    };
    if (const auto* object = dynamic_cast<const Object*>(listener)) return {*object, answer};
    return OwnerBound<void(bool, const std::string&)>(answer);
}
}  // namespace

std::string_view MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GoogleAdMob: return "GoogleAdMob";
        case MediationNetwork::IronSource: return "IronSource";
        case MediationNetwork::ApplovinMax: return "ApplovinMax";
        case MediationNetwork::Fyber: return "Fyber";
        case MediationNetwork::Appodeal: return "Appodeal";
        case MediationNetwork::Admost: return "Admost";
        case MediationNetwork::Topon: return "Topon";
        case MediationNetwork::Tradplus: return "Tradplus";
        case MediationNetwork::Yandex: return "Yandex";
        case MediationNetwork::Custom: return "Custom";
    }
    return "Custom";
}

std::string AttributionService::Redact(std::string_view text) const {
    std::string out(text);
    std::lock_guard lock(mutex_);
    if (dev_key_.empty()) return out;
    for (size_t at = out.find(dev_key_); at != std::string::npos; at = out.find(dev_key_, at + kMask.size()))
        out.replace(at, dev_key_.size(), kMask);
    return out;
}

Recorder::Json AttributionService::RedactValues(const EventValues& values) const {
    Recorder::Json out = Recorder::Json::object();
    for (const auto& [key, value] : values) out[Redact(key)] = Redact(value);
    return out;
}

void AttributionService::Record(std::string_view call, Recorder::Json fields) {
    runtime_.Record(Channel::Attribution, call, std::move(fields));
}

void AttributionService::SetDebug(bool debug) {
    {
        std::lock_guard lock(mutex_);
        debug_ = debug;
    }
    Record("setIsDebug", {{"value", debug}});
}

bool AttributionService::debug() const {
    std::lock_guard lock(mutex_);
    return debug_;
}

void AttributionService::Log(std::string_view method, std::string_view text) const {
    if (!debug()) return;
    engine::Log::Info(Redact(std::string(method) + std::string(text)));
}

void AttributionService::Init(const std::string& dev_key, const std::string& app_id, ConversionDataListener* listener) {
    {
        std::lock_guard lock(mutex_);
        dev_key_ = dev_key;
        app_id_ = app_id;
        initialised_ = true;
        listener_ = ConversionAnswer(listener);
    }
    Record("initSDK",
           {{"app_id", Redact(app_id)}, {"dev_key_set", !dev_key.empty()}, {"listener", listener != nullptr}});
}

void AttributionService::WaitForTrackingAnswer(int seconds) {
    {
        std::lock_guard lock(mutex_);
        tracking_wait_seconds_ = std::max(0, seconds);
    }
    Record("waitForATTUserAuthorizationWithTimeoutInterval", {{"timeout", seconds}});
}

void AttributionService::Start() {
    Record("startSDK", {});
    OwnerBound<void(bool, const std::string&)> answer;
    int tracking_wait;
    {
        std::lock_guard lock(mutex_);
        if (!initialised_) {
            engine::Log::Warning("[AppsFlyer] startSDK called before initSDK; the service stays off");
            return;
        }
        if (started_) return;
        started_ = true;
        answer = listener_;
        tracking_wait = tracking_wait_seconds_;
    }
    if (!answer) return;
    const auto profile = runtime_.profile();
    const AttributionProfile& attribution = profile->attribution;
    double delay = attribution.latency;
    if (profile->platform == RuntimePlatform::IPhonePlayer && tracking_wait > 0)
        delay += std::min<double>(tracking_wait, attribution.tracking_answer_after);
    const bool success = attribution.conversion == ConversionOutcome::Success;
    const std::string payload = success ? attribution.conversion_data : attribution.conversion_error;
    // A listener that is a scene object hears nothing once it is gone (checked on the main thread).
    runtime_.dispatcher().After(
        delay, [answer] { return answer.Callable(); }, [answer, success, payload] { answer(success, payload); });
}

void AttributionService::SendEvent(const std::string& name, const EventValues& values) {
    Record("sendEvent", {{"name", Redact(name)}, {"values", RedactValues(values)}, {"started", started()}});
}

void AttributionService::SetRevenueDebug(bool debug) { Record("AdRevenue.setIsDebug", {{"value", debug}}); }

void AttributionService::StartRevenue() {
    {
        std::lock_guard lock(mutex_);
        revenue_started_ = true;
    }
    Record("AdRevenue.start", {});
}

void AttributionService::LogAdRevenue(const std::string& network, MediationNetwork mediation, double revenue,
                                      const std::string& currency, const EventValues& extra) {
    Record("AdRevenue.logAdRevenue", {{"network", Redact(network)},
                                      {"mediation_network", MediationNetworkName(mediation)},
                                      {"revenue", revenue},
                                      {"currency", Redact(currency)},
                                      {"extra", RedactValues(extra)},
                                      {"started", revenueStarted()}});
}

bool AttributionService::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

bool AttributionService::revenueStarted() const {
    std::lock_guard lock(mutex_);
    return revenue_started_;
}

void AppsFlyer::setIsDebug(bool debug) { AttributionService::Get().SetDebug(debug); }
bool AppsFlyer::isDebug() { return AttributionService::Get().debug(); }
void AppsFlyer::initSDK(const std::string& devKey, const std::string& appId, ConversionDataListener* listener) {
    AttributionService::Get().Init(devKey, appId, listener);
}
void AppsFlyer::startSDK() { AttributionService::Get().Start(); }
void AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(int seconds) {
    AttributionService::Get().WaitForTrackingAnswer(seconds);
}
void AppsFlyer::sendEvent(const std::string& eventName, const EventValues& eventValues) {
    AttributionService::Get().SendEvent(eventName, eventValues);
}
void AppsFlyer::AFLog(std::string_view methodName, std::string_view text) {
    AttributionService::Get().Log(methodName, text);
}

void AdRevenue::setIsDebug(bool debug) { AttributionService::Get().SetRevenueDebug(debug); }
void AdRevenue::start() { AttributionService::Get().StartRevenue(); }
void AdRevenue::logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                             double eventRevenue, const std::string& revenueCurrency,
                             const EventValues& additionalParameters) {
    AttributionService::Get().LogAdRevenue(monetizationNetwork, mediationNetwork, eventRevenue, revenueCurrency,
                                           additionalParameters);
}

}  // namespace engine::sdk::appsflyer
