#include "gameplay/effects/effect_manager.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

void EffectManager::SpawnEffect(EFFECTTYPE type, const engine::Vector3& position) {
    const engine::Prefab* prefab = nullptr;
    switch (type) {
        case EFFECTTYPE::MoneyBlast: prefab = &moneyBlastEffect; break;
        case EFFECTTYPE::ConffetiExplode: prefab = &conffetiEffect; break;
    }
    if (!prefab || !prefab->IsValid()) return;
    if (engine::GameObject* effect = engine::Instantiate(*prefab, position, engine::Quaternion::Identity()))
        engine::Destroy(effect, kLifetime);
}
