#pragma once
// The object graph of the data file: one tuning record and one player record.
#include <memory>

#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"

class GameData {
public:
    GameData();

    std::shared_ptr<GameConfig> gameConfig;
    std::shared_ptr<UserData> userData;

    // A shallow copy: the copy's records are the same objects as this one's.
    std::shared_ptr<GameData> Clone() const { return std::make_shared<GameData>(*this); }
};
