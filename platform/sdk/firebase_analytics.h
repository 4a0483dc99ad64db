#pragma once
// Analytics: events with text, whole-number and floating-point parameters, user properties and the
// collection switch, plus the service's standard event and parameter names. Every call is recorded in
// analytics.jsonl; an event logged while collection is off is recorded with "collected": false.
// Thread-safe: the consent callbacks log events from a worker thread.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/sdk/firebase_types.h"
#include "platform/sdk/runtime.h"

namespace engine::sdk::firebase {

class Parameter {
public:
    using Value = std::variant<std::string, int64_t, double>;

    Parameter(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    Parameter(std::string name, const char* value) : name_(std::move(name)), value_(std::string(value)) {}
    template <WholeNumber I>
    Parameter(std::string name, I value) : name_(std::move(name)), value_(static_cast<int64_t>(value)) {}
    template <std::floating_point F>
    Parameter(std::string name, F value) : name_(std::move(name)), value_(static_cast<double>(value)) {}
    // The service has no flag parameters; send a text.
    Parameter(std::string name, bool value) = delete;

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }

private:
    std::string name_;
    Value value_;
};

class Analytics {
public:
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const Parameter& parameter);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
    // On by default.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();

    // The service's standard names.
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterLevelName = "level_name";
    static constexpr const char* ParameterCharacter = "character";
    static constexpr const char* ParameterContent = "content";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterCurrency = "currency";
};

// The local backend: the collection switch of this run.
class AnalyticsService final : public Backend {
public:
    explicit AnalyticsService(Runtime& runtime) : runtime_(runtime) {}
    static AnalyticsService& Get() { return Runtime::Get().backend<AnalyticsService>(); }

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters, bool with_parameters);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetCollectionEnabled(bool enabled);
    bool collectionEnabled() const { return collection_enabled_; }

private:
    Runtime& runtime_;
    std::atomic<bool> collection_enabled_{true};
};

}  // namespace engine::sdk::firebase
