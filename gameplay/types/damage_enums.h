#pragma once
// The car's damageable parts and its wheels; their names form the per-car damage keys.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

enum class DAMAGEPART {
    FrontBumper = 0,
    RearBumper = 1,
    LeftDoor = 2,
    RightDoor = 3,
    Trunk = 4,
    LeftFender = 5,
    RightFender = 6,
    Hood = 7,
    Wing = 8,
    Extra = 9,
    LeftDoorBack = 10,
    RightDoorBack = 11
};

enum class WHEELTYPE { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::DAMAGEPART> {
    using E = QuavGame::Ultilities::DAMAGEPART;
    using N = std::string_view;
    static constexpr std::array entries{
        std::pair{E::FrontBumper, N("FrontBumper")}, std::pair{E::RearBumper, N("RearBumper")},
        std::pair{E::LeftDoor, N("LeftDoor")},       std::pair{E::RightDoor, N("RightDoor")},
        std::pair{E::Trunk, N("Trunk")},             std::pair{E::LeftFender, N("LeftFender")},
        std::pair{E::RightFender, N("RightFender")}, std::pair{E::Hood, N("Hood")},
        std::pair{E::Wing, N("Wing")},               std::pair{E::Extra, N("Extra")},
        std::pair{E::LeftDoorBack, N("LeftDoorBack")}, std::pair{E::RightDoorBack, N("RightDoorBack")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::WHEELTYPE> {
    using E = QuavGame::Ultilities::WHEELTYPE;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::FrontLeft, N("FrontLeft")}, std::pair{E::FrontRight, N("FrontRight")},
                                        std::pair{E::RearLeft, N("RearLeft")}, std::pair{E::RearRight, N("RearRight")}};
};
