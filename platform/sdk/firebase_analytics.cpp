#include "platform/sdk/firebase_analytics.h"

namespace engine::sdk::firebase {

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters, bool with_parameters) {
    Recorder::Json fields = {{"name", std::string(name)}};
    if (with_parameters) {
        Recorder::Json params = Recorder::Json::object();
        for (const Parameter& p : parameters)
            std::visit([&](const auto& value) { params[p.name()] = value; }, p.value());
        fields["params"] = std::move(params);
    }
    fields["collected"] = collectionEnabled();
    runtime_.Record(Channel::Analytics, "LogEvent", std::move(fields));
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    runtime_.Record(Channel::Analytics, "SetUserProperty",
                    {{"name", std::string(name)}, {"value", std::string(value)}, {"collected", collectionEnabled()}});
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    collection_enabled_ = enabled;
    runtime_.Record(Channel::Analytics, "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void Analytics::LogEvent(std::string_view name) { AnalyticsService::Get().LogEvent(name, {}, false); }

void Analytics::LogEvent(std::string_view name, const Parameter& parameter) {
    AnalyticsService::Get().LogEvent(name, {parameter}, true);
}

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    AnalyticsService::Get().LogEvent(name, parameters, true);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    AnalyticsService::Get().SetUserProperty(name, value);
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { AnalyticsService::Get().SetCollectionEnabled(enabled); }

bool Analytics::analyticsCollectionEnabled() { return AnalyticsService::Get().collectionEnabled(); }

}  // namespace engine::sdk::firebase
