#pragma once
// The jump-challenge level controller: the level's container count and its intro, which opens the HUD
// once the cinematic camera has shown the jump.
#include "gameplay/flow/game_mode_base.h"
#include "platform/core/routine.h"

namespace engine {
class Animator;
}

namespace QuavGame::Ultilities {

class JumpChallengeGameMode : public GameModeBase {
public:
    static constexpr float kIntroStart = 0.25f;
    static constexpr float kJumpText = 3.5f;
    static constexpr float kAfterCamera = 1;

    engine::Ref<engine::GameObject> cinematicVcam;
    engine::Ref<engine::Animator> animator;
    // The containers of the level; the reward panel counts those passed out of it.
    int totalContainer = 0;

    void StartGameMode() override;

private:
    engine::Routine ISequnce();
};

}  // namespace QuavGame::Ultilities
