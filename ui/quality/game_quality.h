/*
 * Numbers the quality tiers and gives each the text that the log prints and the tier table must
 * use.
 */
#pragma once
// The four render-quality tiers, stored by value as QualitySettingIndex.
#include <array>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

// The values are also table row and button positions, so renumbering would change what saved
// choices mean.
enum class GameQuality { Low = 0, Medium = 1, High = 2, Ultra = 3 };

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::GameQuality> {
    using Q = QuavGame::Ultilities::GameQuality;
    static constexpr std::array entries{std::pair{Q::Low, "Low"}, std::pair{Q::Medium, "Medium"},
                                        std::pair{Q::High, "High"}, std::pair{Q::Ultra, "Ultra"}};
};
