#include "foundation/records/game_data.h"

GameData::GameData() : gameConfig(std::make_shared<GameConfig>()), userData(std::make_shared<UserData>()) {
    userData->name = "YOU";
}
