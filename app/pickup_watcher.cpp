#include "app/pickup_watcher.h"

#include <string>

#include "app/session_log.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/money.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"

namespace app {

namespace Q = QuavGame::Ultilities;

namespace {

// A pickup is armed while its volume takes touches.
bool Armed(const Q::Money& money) {
    const engine::BoxCollider* box = money.boxCollider.get();
    return box && box->enabled();
}

}  // namespace

PickupWatcher* PickupWatcher::Create() {
    engine::GameObject* object = engine::GameObject::Create("PickupWatcher");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<PickupWatcher>();
}

void PickupWatcher::Awake() {
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Scoped([this](engine::Scene, engine::LoadSceneMode) {
        pickups_.clear();
        for (Q::Money* money : engine::FindObjectsOfType<Q::Money>()) pickups_.emplace_back(money, Armed(*money));
    });
}

void PickupWatcher::LateUpdate() {
    for (auto& [money, armed] : pickups_) {
        const Q::Money* pickup = money.get();
        const bool now = pickup && Armed(*pickup);
        if (armed && !now && pickup)
            SessionLog::Line("money pickup +" + std::to_string(Q::Money::kAmount) + " money (" +
                             std::to_string(Q::GameManager::Instance()->Money()) + ")");
        armed = now;
    }
}

}  // namespace app
