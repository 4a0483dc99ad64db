// The analytics front's remote configuration: the fetch with its time-out and the typed reads.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "foundation/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/sdk/callback.h"
#include "services/debug/debug_mode.h"
#include "services/firebase/firebase_manager.h"

namespace Base {

namespace firebase = engine::sdk::firebase;

namespace {

std::string Tagged(std::string_view text) { return std::string(FirebaseManager::TAG) + std::string(text); }

// Gives each status its own analytics event, so one fetch leaves a trail such as Checking,
// Fetching and then its end state.
std::string FetchEvent(FirebaseStatus status) { return "DoFetchRemoteData_" + EnumName(status); }

// Milliseconds since the epoch as the runtime writes a date.
std::string EpochText(uint64_t milliseconds) {
    // Dividing by 1000.0 rather than 1000 keeps the part below a second: 1500 ms becomes 1.5 s
    // after the epoch, and 86400000 ms becomes 86400 s, the start of 2 January 1970.
    return DateTime::FromParts(1970, 1, 1).AddSeconds(static_cast<double>(milliseconds) / 1000.0).ToString();
}

// Runs after activation, so the values listed are the ones that the typed reads will now return.
// All keys go into a single log entry, one per line.
void LogActiveValues() {
    std::string line = Tagged("DoFetchRemoteData");
    for (const std::string& key : firebase::RemoteConfig::Keys())
        line += "\n" + key + ": " + firebase::RemoteConfig::GetValue(key).StringValue();
    engine::Log::Info(line);
}

// The remote value of a key the service knows, else none after the "NOT FOUND" warning.
std::optional<firebase::ConfigValue> KnownValue(std::string_view title) {
    // The key list is searched first because the service answers an unknown key with an empty or
    // zero value, which a caller could not tell from a real setting. None makes ReadGuarded fall
    // back to the caller's default.
    const std::vector<std::string> keys = firebase::RemoteConfig::Keys();
    if (std::find(keys.begin(), keys.end(), title) == keys.end()) {
        engine::Log::Warning("-------> " + Tagged("Remote: ") + std::string(title) + " NOT FOUND");
        return std::nullopt;
    }
    return firebase::RemoteConfig::GetValue(title);
}

void LogValue(std::string_view title, std::string_view value) {
    engine::Log::Info("-------> " + Tagged("Remote: ") + std::string(title) + " | " + std::string(value));
}

// A value the game cannot use keeps the default, with a warning that names it.
template <class T>
T Rejected(std::string_view title, std::string_view text, T defaultValue) {
    engine::Log::Warning("-------> " + Tagged("Remote: ") + std::string(title) + " | " + std::string(text) +
                         " is not a usable value; keeping the default");
    return defaultValue;
}

// The shared frame of the typed reads: it looks the key up, hands the value to read and returns
// what read makes of it. An unknown key and a standard exception, from the lookup or from the
// conversion, both end in defaultValue, so a bad entry costs only its own key.
template <class T, class Read>
T ReadGuarded(std::string_view title, T defaultValue, Read read) {
    try {
        if (auto value = KnownValue(title)) return read(*value);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(title) + " Exception: " + e.what());
    }
    return defaultValue;
}

}  // namespace

// Runs one fetch and calls status once for it, whichever way it ends. RemoteStatus is the state
// shared with the callback below: while it is Fetching the outcome is open, and whoever moves it
// on first, the service's answer or the time-out, is the one that reports.
engine::Routine FirebaseManager::DoFetchRemoteData(std::function<void(FirebaseStatus)> status,
                                                   int cacheExpirationHours, float timeOut) {
    engine::Log::Info(Tagged("DoFetchRemoteData"));
    // A fetch starts only from Completed. The paths below leave RemoteStatus at another value, so
    // a further call ends here as Faulted until it is Completed again.
    if (!instance || RemoteStatus != FirebaseStatus::Completed) {
        engine::Log::Error(Tagged("NULL"));
        status(FirebaseStatus::Faulted);
        co_return;
    }
    LogEvent(FetchEvent(FirebaseStatus::Checking));
    if (!IsConnected()) {
        engine::Log::Error(Tagged("DoFetchRemoteData NoInternet"));
        RemoteStatus = FirebaseStatus::NoInternet;
        status(FirebaseStatus::NoInternet);
        LogEvent(FetchEvent(FirebaseStatus::NoInternet));
        co_return;
    }
    float elapsed = 0;
    // Must be set before FetchAsync: the callback accepts an answer only while the status is
    // Fetching, and the wait loop would otherwise end at once.
    RemoteStatus = FirebaseStatus::Fetching;
    LogEvent(FetchEvent(FirebaseStatus::Fetching));
    FetchAsync(
        [status](FirebaseStatus s) {
            // After a time-out the status is no longer Fetching, so a late answer neither changes
            // it nor reaches the caller a second time.
            if (RemoteStatus == FirebaseStatus::Fetching) {
                RemoteStatus = s;
                status(s);
            }
            // Logs the status in force rather than s: an answer that comes after the time-out is
            // recorded as TimeOut.
            LogEvent(FetchEvent(RemoteStatus));
        },
        cacheExpirationHours);
    // Waits frame by frame without blocking the game, until the callback has moved the status on
    // or the frame times add up to timeOut. With 2.5 s and frames of 0.02 s that is about 125
    // frames.
    while (elapsed < timeOut && RemoteStatus == FirebaseStatus::Fetching) {
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The callback has already stored and reported the outcome; going on would report a time-out
    // on top of it.
    if (RemoteStatus != FirebaseStatus::Fetching) co_return;
    engine::Log::Error(Tagged("DoFetchRemoteData TimeOut ") + engine::text::Format(elapsed, "0.0"));
    // Closes the fetch before the caller hears of it, so the service's answer, which is still on
    // its way, will be dropped.
    RemoteStatus = FirebaseStatus::TimeOut;
    status(FirebaseStatus::TimeOut);
    LogEvent(FetchEvent(FirebaseStatus::TimeOut));
}

// Starts the service's fetch and turns its result into one FirebaseStatus. The task itself is not
// examined: the outcome is read from the service's own record of the last fetch.
void FirebaseManager::FetchAsync(std::function<void(FirebaseStatus)> status, int cacheExpirationHours) {
    // An age of zero makes the service ignore its cached values, so debug mode sees a changed
    // setting at once. Otherwise values younger than the given hours are reused without a new
    // download.
    const std::chrono::hours cacheAge(DebugMode::IsOn() ? 0 : cacheExpirationHours);
    auto finished = [status](firebase::Task<>) {
        try {
            const firebase::ConfigInfo info = firebase::RemoteConfig::Info();
            switch (info.last_fetch_status) {
                case firebase::LastFetchStatus::Success:
                    // A success after the time-out is neither activated nor reported.
                    if (RemoteStatus != FirebaseStatus::Fetching) return;
                    engine::Log::Info(Tagged("DoFetchRemoteData Fetch completed successfully!"));
                    // Fetched values take effect only once activated, so Success waits for the
                    // activation to end. The time-out can strike during that wait too, which is
                    // why the callback in DoFetchRemoteData tests the status again. The info is
                    // captured by value because this continuation runs after the outer one has
                    // returned.
                    firebase::RemoteConfig::ActivateAsync().ContinueWithOnMainThread([status, info](firebase::Task<bool>) {
                        engine::Log::Info(Tagged("DoFetchRemoteData Remote data loaded and ready (last fetch time ") +
                                          EpochText(info.fetch_time) + ").");
                        LogActiveValues();
                        status(FirebaseStatus::Success);
                    });
                    return;
                case firebase::LastFetchStatus::Failure:
                    switch (info.last_fetch_failure_reason) {
                        case firebase::FetchFailureReason::Throttled:
                            engine::Log::Error(Tagged("DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until ") +
                                               EpochText(info.throttled_end_time));
                            // A throttled fetch is passed on as TimeOut, so the caller can't tell
                            // it from a wait that ran out; only the log line gives the end of the
                            // throttling.
                            status(FirebaseStatus::TimeOut);
                            return;
                        case firebase::FetchFailureReason::Error:
                            engine::Log::Error(Tagged("DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason"));
                            status(FirebaseStatus::UnkownError);
                            return;
                        // Leaves the inner switch only, for the general failure report below it.
                        case firebase::FetchFailureReason::Invalid: break;
                    }
                    engine::Log::Error(Tagged("DoFetchRemoteData LastFetchStatus.Failure: ") +
                                       std::string(firebase::FetchFailureReasonName(info.last_fetch_failure_reason)));
                    status(FirebaseStatus::UnAvailable);
                    return;
                case firebase::LastFetchStatus::Pending:
                    engine::Log::Error(Tagged("DoFetchRemoteData Latest Fetch call still pending."));
                    status(FirebaseStatus::Pending);
                    return;
            }
            // Reached only by a fetch status that none of the cases above names.
            engine::Log::Error(Tagged("DoFetchRemoteData Unkown ") +
                               std::string(firebase::LastFetchStatusName(info.last_fetch_status)));
            status(FirebaseStatus::UnAvailable);
        } catch (const std::exception& e) {
            engine::Log::Error(Tagged("DoFetchRemoteData Exception: ") + e.what());
            status(FirebaseStatus::UnkownError);
        }
    };
    firebase::Task<> fetch = firebase::RemoteConfig::FetchAsync(cacheAge);
    // DoFetchRemoteData has already turned a missing instance away; the test is repeated here
    // because this method reads the instance itself, and without one the continuation is attached
    // unwrapped.
    if (FirebaseManager* live = instance.get())
        fetch.ContinueWithOnMainThread(engine::sdk::Owned(*live, finished));
    else
        fetch.ContinueWithOnMainThread(finished);
}

std::string FirebaseManager::RemoteGetValueString(std::string_view title, std::string_view defaultValue) {
    // Any text is accepted, an empty one included; the default serves only for an unknown key or
    // an exception.
    return ReadGuarded<std::string>(title, std::string(defaultValue), [title](const firebase::ConfigValue& value) {
        LogValue(title, value.StringValue());
        return value.StringValue();
    });
}

int FirebaseManager::RemoteGetValueInt(std::string_view title, int defaultValue) {
    return ReadGuarded<int>(title, defaultValue, [title, defaultValue](const firebase::ConfigValue& value) {
        const std::string& text = value.StringValue();
        // Only a number inside the 32-bit range: a wrapped or made-up value could, for one, put the
        // build in store review through bundleVersion.
        const auto number = engine::text::ParseDouble(engine::text::Trim(text), engine::text::DigitGroups::Rejected);
        // Held in 64 bits so that the range test sees the full value before the cast to int cuts
        // it down.
        const int64_t whole = value.LongValue();
        if (!number || !std::isfinite(*number) || whole < std::numeric_limits<int32_t>::min() ||
            whole > std::numeric_limits<int32_t>::max())
            return Rejected(title, text, defaultValue);
        LogValue(title, engine::text::Int(whole));
        return static_cast<int>(whole);
    });
}

bool FirebaseManager::RemoteGetValueBoolean(std::string_view title, bool defaultValue) {
    return ReadGuarded<bool>(title, defaultValue, [title](const firebase::ConfigValue& value) {
        // The service decides which texts count as true or false; if it throws on one, ReadGuarded
        // returns the default.
        const bool flag = value.BooleanValue();
        LogValue(title, engine::text::Bool(flag));
        return flag;
    });
}

float FirebaseManager::RemoteGetValueFloat(std::string_view title, float defaultValue) {
    return ReadGuarded<float>(title, defaultValue, [title, defaultValue](const firebase::ConfigValue& value) {
        const std::string& text = value.StringValue();
        const std::optional<float> parsed = engine::text::ParseFloat(engine::text::Trim(text));
        // Text that the parser can't read gets a second chance through the service's own
        // conversion; if that throws, ReadGuarded keeps the default.
        const float number = parsed ? *parsed : static_cast<float>(value.DoubleValue());
        // Tested after the narrowing to float, so the number judged is the very one that would be
        // returned.
        if (!std::isfinite(number)) return Rejected(title, text, defaultValue);
        // Logs the parsed number beside the service's DoubleValue, so a difference between the two
        // conversions shows up.
        if (parsed)
            engine::Log::Info("-------> " + Tagged("Remote: ") + std::string(title) + "   " + text + "  |  " +
                              engine::text::Float(number) + " DoubleValue: " + engine::text::Double(value.DoubleValue()));
        return number;
    });
}

}  // namespace Base
