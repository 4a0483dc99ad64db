#pragma once
// How a car or a customisation item is unlocked, and which kind of item it is.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

enum class ITEMUNLOCKTYPE { None = 0, Money = 1, Diamond = 2, Ads = 3, Km = 5, KmAndAds = 6, MoneyAndDiamond = 7, MoneyAndAds = 8 };
enum class UPGRADETYPE { Vehicle = 0, Color = 1, Skin = 2, Rim = 3, Tire = 4 };

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::ITEMUNLOCKTYPE> {
    using E = QuavGame::Ultilities::ITEMUNLOCKTYPE;
    using N = std::string_view;
    static constexpr std::array entries{
        std::pair{E::None, N("None")},         std::pair{E::Money, N("Money")},
        std::pair{E::Diamond, N("Diamond")},   std::pair{E::Ads, N("Ads")},
        std::pair{E::Km, N("Km")},             std::pair{E::KmAndAds, N("KmAndAds")},
        std::pair{E::MoneyAndDiamond, N("MoneyAndDiamond")}, std::pair{E::MoneyAndAds, N("MoneyAndAds")},
    };
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::UPGRADETYPE> {
    using E = QuavGame::Ultilities::UPGRADETYPE;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::Vehicle, N("Vehicle")}, std::pair{E::Color, N("Color")},
                                        std::pair{E::Skin, N("Skin")}, std::pair{E::Rim, N("Rim")},
                                        std::pair{E::Tire, N("Tire")}};
};
