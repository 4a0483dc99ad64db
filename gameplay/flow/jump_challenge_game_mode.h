#pragma once
// The jump-challenge level controller. Its intro arrives with the popups it shows.
#include "gameplay/flow/game_mode_base.h"

namespace QuavGame::Ultilities {

class JumpChallengeGameMode : public GameModeBase {};

}  // namespace QuavGame::Ultilities
