#pragma once
// The level of a game log line.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

enum class LOGTYPE { Normal = 0, Warning = 1, Error = 2 };

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::LOGTYPE> {
    using E = QuavGame::Ultilities::LOGTYPE;
    static constexpr std::array entries{std::pair{E::Normal, std::string_view("Normal")},
                                        std::pair{E::Warning, std::string_view("Warning")},
                                        std::pair{E::Error, std::string_view("Error")}};
};
