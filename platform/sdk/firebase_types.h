#pragma once
// The plain values of the analytics and remote-configuration service: the dependency check's
// answer and the remote configuration's fetch information.
#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine::sdk::firebase {

// Whole-number types other than bool, which the service does not take as a number.
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

// The answer of App::CheckAndFixDependenciesAsync.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
std::string_view LastFetchStatusName(LastFetchStatus status);
std::string_view FetchFailureReasonName(FetchFailureReason reason);

// Where a configuration value came from.
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

struct ConfigInfo {
    uint64_t fetch_time = 0;  // milliseconds since the epoch of the last successful fetch; 0 = never
    LastFetchStatus last_fetch_status = LastFetchStatus::Pending;
    FetchFailureReason last_fetch_failure_reason = FetchFailureReason::Invalid;
    uint64_t throttled_end_time = 0;  // milliseconds since the epoch
};

}  // namespace engine::sdk::firebase
