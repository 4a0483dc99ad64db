#pragma once
// Remote configuration: defaults handed over by the game, values fetched from the service (the
// profile's values) with a cache expiration, activation, typed reads and the last fetch's status.
// The fetched and active values, the time of the last fetch and any throttling are kept across runs
// in remote_config.json in the data folder, so a fetch within the cache age of an earlier run's is
// served from the cache. Times are wall-clock milliseconds moved on by the engine's real clock.
// Task completions: ContinueWithOnMainThread runs them on the main thread, as the service promises.
#include <chrono>
#include <concepts>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/firebase_task.h"
#include "platform/sdk/firebase_types.h"

namespace engine::sdk::firebase {

// A default value: a flag, a whole number, a number or a text. The service keeps every value as text.
class DefaultValue {
public:
    // Implicit: a defaults table is written with plain values.
    DefaultValue(bool value);
    template <WholeNumber I>
    DefaultValue(I value) : text_(std::to_string(value)) {}
    DefaultValue(float value);
    DefaultValue(double value);
    DefaultValue(std::string value) : text_(std::move(value)) {}
    DefaultValue(const char* value) : text_(value) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// One configuration value and the service's readings of it.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // "1", "true", "t", "yes", "y" and "on" (any letter case) are true; anything else is false.
    bool BooleanValue() const;
    // The text as a whole number; a decimal number is cut toward zero; anything else is 0.
    int64_t LongValue() const;
    // The text as a number; anything else is 0.
    double DoubleValue() const;
    std::vector<uint8_t> ByteArrayValue() const { return {text_.begin(), text_.end()}; }
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

class RemoteConfig {
public:
    static Task<> SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults);
    // Served from the cache when the last successful fetch is younger than `cacheExpiration`.
    static Task<> FetchAsync(std::chrono::seconds cacheExpiration);
    // True when fetched values were made active; false when there was nothing new.
    static Task<bool> ActivateAsync();
    static ConfigInfo Info();
    // The active value, else the default, else an empty static value.
    static ConfigValue GetValue(std::string_view key);
    // Every key with an active or default value, sorted.
    static std::vector<std::string> Keys();
};

// The local backend.
class RemoteConfigService final : public Backend {
public:
    explicit RemoteConfigService(Runtime& runtime);
    static RemoteConfigService& Get() { return Runtime::Get().backend<RemoteConfigService>(); }

    Task<> SetDefaults(const std::map<std::string, DefaultValue>& defaults);
    Task<> Fetch(std::chrono::seconds cache_expiration);
    Task<bool> Activate();
    ConfigInfo info() const;
    ConfigValue GetValue(std::string_view key) const;
    std::vector<std::string> Keys() const;

private:
    void Store() const;  // with the mutex held
    void Restore();

    Runtime& runtime_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetched_unactivated_ = false;
    ConfigInfo info_;
};

}  // namespace engine::sdk::firebase
