#include "gameplay/spawn/pooling_manager.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace QuavGame::Ultilities {

std::unique_ptr<PoolingManager::Pool> PoolingManager::MakePool(const engine::Prefab& prefab, int defaultCapacity,
                                                               int maxCapacity) {
    return std::make_unique<Pool>(
        [prefab]() -> engine::Ref<engine::GameObject> { return engine::Instantiate(prefab); },
        [](engine::Ref<engine::GameObject>& object) {
            if (object) object->SetActive(true);
        },
        [](engine::Ref<engine::GameObject>& object) {
            if (object) object->SetActive(false);
        },
        [](engine::Ref<engine::GameObject>& object) {
            if (object) engine::Destroy(object.get());
        },
        static_cast<size_t>(std::max(defaultCapacity, 0)), static_cast<size_t>(std::max(maxCapacity, 1)));
}

void PoolingManager::Start() {
    poolRagdoll = MakePool(ragdollTemplate, defaultCapacityRagdoll, maxCapacityRagdoll);
    poolSkid = MakePool(skidTemplate, defaultCapacitySkid, maxCapacitySkid);
}

engine::GameObject* PoolingManager::MakeRagDoll(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!poolRagdoll) return nullptr;
    engine::Ref<engine::GameObject> object = poolRagdoll->Get();
    if (!object) return nullptr;
    object->transform().SetPositionAndRotation(position, rotation);
    return object.get();
}

}  // namespace QuavGame::Ultilities
