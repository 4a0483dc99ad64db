#include "gameplay/effects/effect_table.h"

#include <string>

EffectSettings EffectSettings::Load(const std::filesystem::path& path) { return Parse(engine::DataTable::Load(path)); }

EffectSettings EffectSettings::Parse(const engine::DataTable& table) {
    const nlohmann::json& root = table.root();
    if (!root.is_object()) throw table.Error("effects", "must be an object");
    for (const auto& [key, value] : root.items())
        if (key != "moneyBlastEffect" && key != "conffetiEffect") throw table.Error("effects." + key, "is not a member");
    auto name = [&](const char* key) {
        const std::string text = table.Get<std::string>(root, key, "effects");
        if (text.empty()) throw table.Error(std::string("effects.") + key, "must name a template");
        return engine::Prefab(text);
    };
    EffectSettings settings;
    settings.moneyBlastEffect = name("moneyBlastEffect");
    settings.conffetiEffect = name("conffetiEffect");
    return settings;
}

void EffectSettings::ApplyTo(EffectManager& manager) const {
    manager.moneyBlastEffect = moneyBlastEffect;
    manager.conffetiEffect = conffetiEffect;
}
