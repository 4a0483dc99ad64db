#pragma once
// What a price, a reward or an unlock is paid in.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace Base {

enum class CurrencyType { Level = 0, Ad = 1, Soft = 2, Hard = 3, VIP = 4, Other = 5 };

template <>
struct EnumTable<CurrencyType> {
    using E = CurrencyType;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::Level, N("Level")}, std::pair{E::Ad, N("Ad")},
                                        std::pair{E::Soft, N("Soft")},   std::pair{E::Hard, N("Hard")},
                                        std::pair{E::VIP, N("VIP")},     std::pair{E::Other, N("Other")}};
};

}  // namespace Base
