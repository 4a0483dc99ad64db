#include "platform/sdk/firebase_remote_config.h"

#include <cmath>
#include <limits>
#include <set>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/sdk/state_file.h"

namespace engine::sdk::firebase {

namespace {

constexpr std::string_view kStateFile = "remote_config.json";
constexpr int kFetchErrorCode = 1;

nlohmann::json MapJson(const std::map<std::string, std::string>& values) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values) out[key] = value;
    return out;
}

std::map<std::string, std::string> JsonMap(const nlohmann::json& json) {
    std::map<std::string, std::string> out;
    if (!json.is_object()) return out;
    for (const auto& [key, value] : json.items())
        if (value.is_string()) out[key] = value.get<std::string>();
    return out;
}

}  // namespace

DefaultValue::DefaultValue(bool value) : text_(value ? "true" : "false") {}
DefaultValue::DefaultValue(float value) : text_(text::Float(value)) {}
DefaultValue::DefaultValue(double value) : text_(text::Double(value)) {}

bool ConfigValue::BooleanValue() const {
    const std::string t = text::ToLowerInvariant(text::Trim(text_));
    return t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
}

int64_t ConfigValue::LongValue() const {
    if (auto whole = text::ParseInt64(text_)) return *whole;
    const auto number = text::ParseDouble(text_, text::DigitGroups::Rejected);
    if (!number || !std::isfinite(*number)) return 0;
    constexpr double kMax = 9.2233720368547748e18;  // just below 2^63
    if (*number >= kMax) return std::numeric_limits<int64_t>::max();
    if (*number <= -kMax) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(*number);
}

double ConfigValue::DoubleValue() const { return text::ParseDouble(text_, text::DigitGroups::Rejected).value_or(0.0); }

RemoteConfigService::RemoteConfigService(Runtime& runtime) : runtime_(runtime) { Restore(); }

void RemoteConfigService::Restore() {
    const auto state = ReadStateFile(kStateFile);
    if (!state) return;
    try {
        info_.fetch_time = state->value("fetch_time", uint64_t{0});
        info_.throttled_end_time = state->value("throttled_end_time", uint64_t{0});
        const std::string status = state->value("last_fetch_status", "Pending");
        for (auto s : {LastFetchStatus::Success, LastFetchStatus::Failure, LastFetchStatus::Pending})
            if (status == LastFetchStatusName(s)) info_.last_fetch_status = s;
        const std::string reason = state->value("last_fetch_failure_reason", "Invalid");
        for (auto r : {FetchFailureReason::Invalid, FetchFailureReason::Throttled, FetchFailureReason::Error})
            if (reason == FetchFailureReasonName(r)) info_.last_fetch_failure_reason = r;
        fetched_ = JsonMap(state->value("fetched", nlohmann::json::object()));
        active_ = JsonMap(state->value("active", nlohmann::json::object()));
        fetched_unactivated_ = state->value("fetched_unactivated", false);
    } catch (const nlohmann::json::exception& e) {
        Log::Warning(std::string("SDK state: ") + std::string(kStateFile) + ": " + e.what() +
                     "; starting without the remote configuration cache");
        info_ = ConfigInfo{};
        fetched_.clear();
        active_.clear();
        fetched_unactivated_ = false;
    }
}

void RemoteConfigService::Store() const {
    WriteStateFile(kStateFile, {{"fetch_time", info_.fetch_time},
                                {"last_fetch_status", LastFetchStatusName(info_.last_fetch_status)},
                                {"last_fetch_failure_reason", FetchFailureReasonName(info_.last_fetch_failure_reason)},
                                {"throttled_end_time", info_.throttled_end_time},
                                {"fetched", MapJson(fetched_)},
                                {"active", MapJson(active_)},
                                {"fetched_unactivated", fetched_unactivated_}});
}

Task<> RemoteConfigService::SetDefaults(const std::map<std::string, DefaultValue>& defaults) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : defaults) texts[key] = value.text();
    runtime_.Record(Channel::Analytics, "RemoteConfig.SetDefaultsAsync", {{"defaults", MapJson(texts)}});
    TaskSource<> source;
    runtime_.dispatcher().After(runtime_.profile()->firebase.defaults_latency, [this, source, texts] {
        {
            std::lock_guard lock(mutex_);
            defaults_ = texts;
        }
        source.SetResult();
        return false;
    });
    return source.task();
}

Task<> RemoteConfigService::Fetch(std::chrono::seconds cache_expiration) {
    runtime_.Record(Channel::Analytics, "RemoteConfig.FetchAsync",
                    {{"cache_expiration_seconds", cache_expiration.count()}});
    TaskSource<> source;
    const auto profile = runtime_.profile();
    const RemoteConfigProfile& remote = profile->remote_config;
    Dispatcher& dispatcher = runtime_.dispatcher();
    const int64_t now = dispatcher.WallTimeMs();

    // A failed fetch: the reason goes into the fetch information, the task faults.
    auto failure = [this, source](FetchFailureReason reason, std::string message, double throttle_seconds) {
        return [this, source, reason, message, throttle_seconds] {
            {
                std::lock_guard lock(mutex_);
                info_.last_fetch_status = LastFetchStatus::Failure;
                info_.last_fetch_failure_reason = reason;
                if (throttle_seconds > 0)
                    info_.throttled_end_time =
                        static_cast<uint64_t>(runtime_.dispatcher().WallTimeMs() + throttle_seconds * 1000.0);
                Store();
            }
            source.SetException(FirebaseException{kFetchErrorCode, message});
            return false;
        };
    };

    if (!profile->online()) {
        dispatcher.After(remote.fetch_latency, failure(FetchFailureReason::Error, "The client is offline.", 0));
        return source.task();
    }
    {
        std::lock_guard lock(mutex_);
        if (info_.throttled_end_time > static_cast<uint64_t>(now)) {
            dispatcher.After(0, failure(FetchFailureReason::Throttled, "Fetch throttled.", 0));
            return source.task();
        }
        const int64_t age = now - static_cast<int64_t>(info_.fetch_time);
        if (info_.fetch_time != 0 && age < cache_expiration.count() * 1000) {
            dispatcher.After(0, [this, source] {
                {
                    std::lock_guard inner(mutex_);
                    info_.last_fetch_status = LastFetchStatus::Success;
                    Store();
                }
                source.SetResult();
                return false;
            });
            return source.task();
        }
    }
    switch (remote.fetch) {
        case FetchOutcome::Success:
            dispatcher.After(remote.fetch_latency, [this, source, values = remote.values] {
                {
                    std::lock_guard lock(mutex_);
                    fetched_ = values;
                    fetched_unactivated_ = true;
                    info_.fetch_time = static_cast<uint64_t>(runtime_.dispatcher().WallTimeMs());
                    info_.last_fetch_status = LastFetchStatus::Success;
                    Store();
                }
                source.SetResult();
                return false;
            });
            break;
        case FetchOutcome::Error:
            dispatcher.After(remote.fetch_latency, failure(FetchFailureReason::Error, "Fetch failed.", 0));
            break;
        case FetchOutcome::Throttled:
            dispatcher.After(remote.fetch_latency,
                             failure(FetchFailureReason::Throttled, "Fetch throttled.", remote.throttle_seconds));
            break;
    }
    return source.task();
}

Task<bool> RemoteConfigService::Activate() {
    runtime_.Record(Channel::Analytics, "RemoteConfig.ActivateAsync");
    TaskSource<bool> source;
    runtime_.dispatcher().After(runtime_.profile()->remote_config.activate_latency, [this, source] {
        bool activated;
        {
            std::lock_guard lock(mutex_);
            activated = fetched_unactivated_;
            if (activated) {
                active_ = fetched_;
                fetched_unactivated_ = false;
                Store();
            }
        }
        source.SetResult(activated);
        return false;
    });
    return source.task();
}

ConfigInfo RemoteConfigService::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const std::string k(key);
    if (auto it = active_.find(k); it != active_.end()) return ConfigValue(it->second, ValueSource::RemoteValue);
    if (auto it = defaults_.find(k); it != defaults_.end()) return ConfigValue(it->second, ValueSource::DefaultValue);
    return ConfigValue("", ValueSource::StaticValue);
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::lock_guard lock(mutex_);
    std::set<std::string> keys;
    for (const auto& [key, value] : active_) keys.insert(key);
    for (const auto& [key, value] : defaults_) keys.insert(key);
    return {keys.begin(), keys.end()};
}

Task<> RemoteConfig::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults) {
    return RemoteConfigService::Get().SetDefaults(defaults);
}

Task<> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    return RemoteConfigService::Get().Fetch(cacheExpiration);
}

Task<bool> RemoteConfig::ActivateAsync() { return RemoteConfigService::Get().Activate(); }

ConfigInfo RemoteConfig::Info() { return RemoteConfigService::Get().info(); }

ConfigValue RemoteConfig::GetValue(std::string_view key) { return RemoteConfigService::Get().GetValue(key); }

std::vector<std::string> RemoteConfig::Keys() { return RemoteConfigService::Get().Keys(); }

}  // namespace engine::sdk::firebase
