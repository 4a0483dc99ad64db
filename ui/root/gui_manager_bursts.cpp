// The money and diamond bursts that fly to a counter.
#include "gameplay/flow/game_manager.h"
#include "platform/anim/ui_particle_burst.h"
#include "platform/core/game_object.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

void GUIManager::SpawnMoneyParticleEffect(engine::Transform& spawnHolder, engine::Transform* target) {
    SpawnBurst(moneyParticleEffect, spawnHolder, target);
}

void GUIManager::SpawnDiamondParticleEffect(engine::Transform& spawnHolder, engine::Transform* target) {
    SpawnBurst(diamondParticleEffect, spawnHolder, target);
}

void GUIManager::SpawnBurst(const engine::Prefab& burst, engine::Transform& spawnHolder, engine::Transform* target) {
    engine::GameObject* copy = engine::Instantiate(burst, &spawnHolder);
    if (!copy) return;
    if (auto* particles = copy->GetComponent<engine::UIParticleBurst>()) {
        particles->SetAttractor(target);
        particles->Play();
    }
    // The holder may go first (and the copy with it): the destroy then has nothing to do.
    engine::Ref<engine::GameObject> spawned(copy);
    GameManager::Instance()->DelayFucn(kBurstLife, [spawned] {
        if (engine::GameObject* alive = spawned.get()) engine::Destroy(alive);
    });
}

}  // namespace QuavGame::Ultilities
