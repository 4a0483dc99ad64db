#pragma once
// The framework's game states.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace Base {

enum class GameState {
    None = 0,
    Main = 1,
    Load = 2,
    Init = 3,
    Ready = 4,
    Play = 5,
    Pause = 6,
    ReviceContinue = 7,
    ReviceCheckPoint = 8,
    WaitGameOver = 9,
    GameOver = 10,
    WaitComplete = 11,
    Complete = 12,
    Restart = 13,
    Next = 14,
    Shop = 15,
    Tutorial = 16,
    Other = 999,
};

template <>
struct EnumTable<GameState> {
    using E = GameState;
    using N = std::string_view;
    static constexpr std::array entries{
        std::pair{E::None, N("None")},
        std::pair{E::Main, N("Main")},
        std::pair{E::Load, N("Load")},
        std::pair{E::Init, N("Init")},
        std::pair{E::Ready, N("Ready")},
        std::pair{E::Play, N("Play")},
        std::pair{E::Pause, N("Pause")},
        std::pair{E::ReviceContinue, N("ReviceContinue")},
        std::pair{E::ReviceCheckPoint, N("ReviceCheckPoint")},
        std::pair{E::WaitGameOver, N("WaitGameOver")},
        std::pair{E::GameOver, N("GameOver")},
        std::pair{E::WaitComplete, N("WaitComplete")},
        std::pair{E::Complete, N("Complete")},
        std::pair{E::Restart, N("Restart")},
        std::pair{E::Next, N("Next")},
        std::pair{E::Shop, N("Shop")},
        std::pair{E::Tutorial, N("Tutorial")},
        std::pair{E::Other, N("Other")},
    };
};

}  // namespace Base
