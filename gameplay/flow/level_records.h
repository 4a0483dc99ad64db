#pragma once
// The level records of the challenge modes with a stored level counter (jump, mega-ramp, hunting,
// highway) and their counters. Every read of a counter goes through here: a stored index outside the
// records reads as the first level, and is stored so.
#include <vector>

#include "foundation/vehicles/level_require.h"
#include "gameplay/types/game_enums.h"

namespace QuavGame::Ultilities::LevelRecords {

// The catalogue's records of the mode; null for a mode without counted levels.
const std::vector<LevelRequire>* Of(GAMEMODE mode);
// The mode's next level index, checked; 0 for a mode without records.
int CurrentIndex(GAMEMODE mode);
// The mode's next level, or null when the mode has no records.
const LevelRequire* Current(GAMEMODE mode);
// The counter goes up by one, and back to 0 after the last record.
void Advance(GAMEMODE mode);

}  // namespace QuavGame::Ultilities::LevelRecords
