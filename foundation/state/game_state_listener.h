#pragma once
// Raises its editor event list when the game enters the chosen state; while disabled only when
// listeningOnDisable is set.
#include "foundation/state/game_state_manager.h"

namespace Base {

class GameStateListener : public engine::Behaviour {
public:
    GameState state = GameState::None;
    engine::Event<> onStateChanged;
    bool listeningOnDisable = true;
    bool isActive = false;

    void Awake() override;
    void OnEnable() override { isActive = true; }
    void OnDisable() override { isActive = false; }
    void OnDestroy() override;

private:
    engine::EventHandle subscription_ = 0;
};

}  // namespace Base
