#pragma once
// One global game state with the previous state and an opaque data object. Every change is logged
// ("StateChanged: None --> Main") and broadcast. The first manager registers itself and survives scene
// loads; a later one removes its own object.
#include <any>

#include "foundation/state/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace Base {

class GameStateManager : public engine::Behaviour {
public:
    GameState last = GameState::None;
    GameState current = GameState::None;
    std::any data;

    inline static engine::Ref<GameStateManager> instance;
    // (current, last, data)
    inline static engine::Event<GameState, GameState, const std::any&> OnGameStateChanged;

    // None without a manager.
    static GameState CurrentState();
    // Ignored without a manager and when the state does not change.
    static void SetCurrentState(GameState value);
    // None without a manager.
    static GameState Last();

    // Each stores its data in the manager and then sets the state; all but Pause throw
    // std::logic_error without a manager.
    static void Main(bool force, std::any data = {});
    static void Load(std::any data = {});
    static void Init(std::any data = {});
    static void Ready(std::any data = {});
    static void Play(std::any data = {});
    // Keeps the data; does nothing without a manager.
    static void Pause();
    static void Restart(std::any data = {});
    static void Revice(bool isCheckpoint, std::any data = {});
    static void WaitGameOver(std::any data = {});
    static void GameOver(std::any data = {});
    static void WaitComplete(std::any data = {});
    static void Complete(std::any data = {});
    static void Next(std::any data = {});
    static void Shop(std::any data = {});
    static void Other(std::any data = {});

    // For editor-bound events.
    void SetMain(bool force) { Main(force); }
    void SetLoad() { Load(); }
    void SetInit() { Init(); }
    void SetReady(std::any value) { Ready(std::move(value)); }
    void SetPlay() { Play(); }
    void SetRestart() { Restart(); }
    void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
    void SetGameOver() { GameOver(); }
    void SetComplete() { Complete(); }

    void Awake() override;

private:
    // Stores the data and sets the state; throws without a manager.
    static void Enter(GameState state, std::any data);
    static GameStateManager& Required();
};

}  // namespace Base
