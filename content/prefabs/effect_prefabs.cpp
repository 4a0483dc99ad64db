// The short-lived world effects the effects table names: particle bursts that play once.
#include <algorithm>
#include <array>
#include <string>

#include "content/prefabs/prefabs.h"
#include "platform/core/assets.h"
#include "platform/core/data_table.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"

namespace content {

namespace {

struct Burst {
    const char* name;
    float duration;
};

constexpr std::array<Burst, 2> kBursts{{{"MoneyBlastEffect", 1.5f}, {"ConffetiEffect", 2.5f}}};

engine::GameObject* BuildBurst(const Burst& burst, engine::Transform* parent) {
    engine::GameObject* effect = engine::GameObject::Create(burst.name, parent);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->duration = burst.duration;
    particles->Play();
    return effect;
}

}  // namespace

void RegisterEffectPrefabs(const EffectSettings& effects) {
    for (const engine::Prefab* prefab : {&effects.moneyBlastEffect, &effects.conffetiEffect}) {
        const bool made = std::any_of(kBursts.begin(), kBursts.end(),
                                      [&](const Burst& burst) { return prefab->name() == burst.name; });
        if (!made) throw engine::TableError("effects.json", prefab->name(), "names no effect template");
    }
    for (const Burst& burst : kBursts)
        engine::Prefabs::Register(burst.name, [burst](engine::Transform* parent) { return BuildBurst(burst, parent); });
}

}  // namespace content
