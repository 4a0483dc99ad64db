#pragma once
// Every state of the analytics and remote-configuration service and of its parts.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace Base {

enum class FirebaseStatus {
    UnAvailable = 0,
    Checking = 1,
    Available = 2,
    Initialing = 3,
    Initialized = 4,
    Getting = 5,
    Completed = 6,
    Faulted = 7,
    Canceled = 8,
    TimeOut = 9,
    NoInternet = 10,
    UnkownError = 11,
    Success = 12,
    Fetching = 13,
    Pending = 14,
};

template <>
struct EnumTable<FirebaseStatus> {
    using E = FirebaseStatus;
    using N = std::string_view;
    static constexpr std::array entries{
        std::pair{E::UnAvailable, N("UnAvailable")}, std::pair{E::Checking, N("Checking")},
        std::pair{E::Available, N("Available")},     std::pair{E::Initialing, N("Initialing")},
        std::pair{E::Initialized, N("Initialized")}, std::pair{E::Getting, N("Getting")},
        std::pair{E::Completed, N("Completed")},     std::pair{E::Faulted, N("Faulted")},
        std::pair{E::Canceled, N("Canceled")},       std::pair{E::TimeOut, N("TimeOut")},
        std::pair{E::NoInternet, N("NoInternet")},   std::pair{E::UnkownError, N("UnkownError")},
        std::pair{E::Success, N("Success")},         std::pair{E::Fetching, N("Fetching")},
        std::pair{E::Pending, N("Pending")},
    };
};

}  // namespace Base
