#pragma once
// The mode being played and the canvas a canvas switch or a car spawn is for.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

enum class GAMEMODE { FreeRoam = 0, JumpChalenge = 1, MegaStunt = 2, Climb = 3, Hunting = 4, Tutorial = 5, Highway = 6 };

enum class GUITEMPLATE { Loading = 0, Home = 1, Game = 2, MultiScene = 3 };

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::GAMEMODE> {
    using E = QuavGame::Ultilities::GAMEMODE;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::FreeRoam, N("FreeRoam")},   std::pair{E::JumpChalenge, N("JumpChalenge")},
                                        std::pair{E::MegaStunt, N("MegaStunt")}, std::pair{E::Climb, N("Climb")},
                                        std::pair{E::Hunting, N("Hunting")},     std::pair{E::Tutorial, N("Tutorial")},
                                        std::pair{E::Highway, N("Highway")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::GUITEMPLATE> {
    using E = QuavGame::Ultilities::GUITEMPLATE;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::Loading, N("Loading")}, std::pair{E::Home, N("Home")},
                                        std::pair{E::Game, N("Game")}, std::pair{E::MultiScene, N("MultiScene")}};
};
