#include "foundation/state/game_state_manager.h"

#include <stdexcept>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace Base {

void GameStateManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

GameState GameStateManager::CurrentState() { return instance ? instance->current : GameState::None; }

GameState GameStateManager::Last() { return instance ? instance->last : GameState::None; }

void GameStateManager::SetCurrentState(GameState value) {
    GameStateManager* manager = instance.get();
    if (!manager || value == manager->current) return;
    manager->last = manager->current;
    manager->current = value;
    engine::Log::Info("StateChanged: " + EnumName(manager->last) + " --> " + EnumName(manager->current));
    // A copy, so a handler that changes the state again does not change what the others receive.
    const std::any data = manager->data;
    OnGameStateChanged.Invoke(manager->current, manager->last, data);
}

GameStateManager& GameStateManager::Required() {
    if (!instance) {
        throw std::logic_error(
            "GameStateManager could not find the GameStateManager object. Please ensure you have added the "
            "Base/GameStateManager Prefab to your scene.");
    }
    return *instance;
}

void GameStateManager::Enter(GameState state, std::any value) {
    Required().data = std::move(value);
    SetCurrentState(state);
}

void GameStateManager::Main(bool force, std::any value) {
    Required();
    if (force) SetCurrentState(GameState::None);
    Enter(GameState::Main, std::move(value));
}

void GameStateManager::Load(std::any value) { Enter(GameState::Load, std::move(value)); }
void GameStateManager::Init(std::any value) { Enter(GameState::Init, std::move(value)); }
void GameStateManager::Ready(std::any value) { Enter(GameState::Ready, std::move(value)); }
void GameStateManager::Play(std::any value) { Enter(GameState::Play, std::move(value)); }
void GameStateManager::Restart(std::any value) { Enter(GameState::Restart, std::move(value)); }
void GameStateManager::WaitGameOver(std::any value) { Enter(GameState::WaitGameOver, std::move(value)); }
void GameStateManager::GameOver(std::any value) { Enter(GameState::GameOver, std::move(value)); }
void GameStateManager::WaitComplete(std::any value) { Enter(GameState::WaitComplete, std::move(value)); }
void GameStateManager::Complete(std::any value) { Enter(GameState::Complete, std::move(value)); }
void GameStateManager::Next(std::any value) { Enter(GameState::Next, std::move(value)); }
void GameStateManager::Shop(std::any value) { Enter(GameState::Shop, std::move(value)); }
void GameStateManager::Other(std::any value) { Enter(GameState::Other, std::move(value)); }

void GameStateManager::Revice(bool isCheckpoint, std::any value) {
    Enter(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(value));
}

void GameStateManager::Pause() {
    if (instance) SetCurrentState(GameState::Pause);
}

}  // namespace Base
