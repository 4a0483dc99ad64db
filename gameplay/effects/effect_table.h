#pragma once
// The effect manager's editor data (content/data/effects.json): the template of each world effect by
// prefab name. A table with a missing or empty name, or a member it does not know, stops start-up with
// a TableError naming the file, the entry and the rule.
#include <filesystem>

#include "gameplay/effects/effect_manager.h"
#include "platform/core/data_table.h"

struct EffectSettings {
    engine::Prefab moneyBlastEffect;
    engine::Prefab conffetiEffect;

    static EffectSettings Load(const std::filesystem::path& path);
    static EffectSettings Parse(const engine::DataTable& table);

    // Fills a manager's editor fields; call before it wakes (inside a construction scope).
    void ApplyTo(EffectManager& manager) const;
};
