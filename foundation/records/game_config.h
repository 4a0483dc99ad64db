#pragma once
// The game's tuning record.
#include "foundation/records/game_config_base.h"

class GameConfig : public Base::GameConfigBase {
public:
    bool addMoreHere = true;
};
