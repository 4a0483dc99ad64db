/*
 * Names the panels of the UI and gives each value a text form through the shared enum name table.
 */
#pragma once
// The panel the UI root shows; the back command returns from one to another.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

enum class PANEL { Main = 0, Garage = 1, Inspect = 2, Store = 3, Customize = 4, Level = 5, Setting = 6 };

}  // namespace QuavGame::Ultilities

// Specialised at global scope because a template of Base cannot be specialised from inside
// QuavGame::Ultilities.
template <>
struct Base::EnumTable<QuavGame::Ultilities::PANEL> {
    using E = QuavGame::Ultilities::PANEL;
    using N = std::string_view;
    // Each enumerator has one pair here; a new panel needs its own.
    static constexpr std::array entries{std::pair{E::Main, N("Main")},         std::pair{E::Garage, N("Garage")},
                                        std::pair{E::Inspect, N("Inspect")},   std::pair{E::Store, N("Store")},
                                        std::pair{E::Customize, N("Customize")}, std::pair{E::Level, N("Level")},
                                        std::pair{E::Setting, N("Setting")}};
};
