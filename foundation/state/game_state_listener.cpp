#include "foundation/state/game_state_listener.h"

namespace Base {

void GameStateListener::Awake() {
    subscription_ = GameStateManager::OnGameStateChanged.Subscribe(
        *this, [this](GameState current, GameState, const std::any&) {
            if ((isActive || listeningOnDisable) && current == state) onStateChanged.Invoke();
        });
}

void GameStateListener::OnDestroy() { GameStateManager::OnGameStateChanged.Unsubscribe(subscription_); }

}  // namespace Base
