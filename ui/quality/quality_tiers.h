#pragma once
// What each quality tier sets (content/data/quality.json): HDR with bloom, render scale, shadow
// distance and the target frame rate. The table holds one row per tier, in tier order; a row that
// breaks a rule stops start-up with a TableError naming the file, the entry and the rule.
#include <array>
#include <filesystem>

#include "platform/core/data_table.h"
#include "ui/quality/game_quality.h"

namespace QuavGame::Ultilities {

struct QualityTier {
    bool hdr = false;  // also switches the bloom overrides
    float renderScale = 1;
    float shadowDistance = 50;
    int targetFrameRate = 60;
};

struct QualityTiers {
    std::array<QualityTier, 4> tiers;

    const QualityTier& operator[](GameQuality quality) const { return tiers[static_cast<size_t>(quality)]; }

    static QualityTiers Load(const std::filesystem::path& path);
    static QualityTiers Parse(const engine::DataTable& table);
};

}  // namespace QuavGame::Ultilities
