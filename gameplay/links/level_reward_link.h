#pragma once
// The HUD's level reward panel (LevelReward) as the flow calls it when the player restarts or quits a
// finished level.
#include "platform/core/routine.h"

namespace QuavGame::Ultilities {

class ILevelReward {
public:
    virtual ~ILevelReward() = default;

    // Slides the shown lines out, pays their money and closes the finish screen; then, unless
    // restarting, back to free roam (after 0.5 s when quitting).
    virtual engine::Routine IClose(bool restart, bool quit) = 0;
};

}  // namespace QuavGame::Ultilities
