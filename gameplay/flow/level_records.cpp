#include "gameplay/flow/level_records.h"

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"

namespace QuavGame::Ultilities::LevelRecords {

namespace {

struct Counter {
    int (*get)();
    void (*set)(int);
};

// Highway levels count in CurrentLevelMountian; CurrentLevelHighway is not used.
const Counter* CounterOf(GAMEMODE mode) {
    static constexpr Counter jump{&GameDatas::CurrentLevelJump, &GameDatas::SetCurrentLevelJump};
    static constexpr Counter mega{&GameDatas::CurrentLevelMegaRamp, &GameDatas::SetCurrentLevelMegaRamp};
    static constexpr Counter hunting{&GameDatas::CurrentLevelHunting, &GameDatas::SetCurrentLevelHunting};
    static constexpr Counter highway{&GameDatas::CurrentLevelMountian, &GameDatas::SetCurrentLevelMountian};
    switch (mode) {
        case GAMEMODE::JumpChalenge: return &jump;
        case GAMEMODE::MegaStunt: return &mega;
        case GAMEMODE::Hunting: return &hunting;
        case GAMEMODE::Highway: return &highway;
        default: return nullptr;
    }
}

}  // namespace

const std::vector<LevelRequire>* Of(GAMEMODE mode) {
    DataManager* catalogue = DataManager::Instance();
    switch (mode) {
        case GAMEMODE::JumpChalenge: return &catalogue->jumpChallengeDatas;
        case GAMEMODE::MegaStunt: return &catalogue->megaRampChallengeDatas;
        case GAMEMODE::Hunting: return &catalogue->huntingModeChallengeDatas;
        case GAMEMODE::Highway: return &catalogue->highwayModeChallengeDatas;
        default: return nullptr;
    }
}

int CurrentIndex(GAMEMODE mode) {
    const Counter* counter = CounterOf(mode);
    const std::vector<LevelRequire>* records = Of(mode);
    if (!counter || !records) return 0;
    const int index = counter->get();
    if (index >= 0 && index < static_cast<int>(records->size())) return index;
    if (index != 0) counter->set(0);
    return 0;
}

const LevelRequire* Current(GAMEMODE mode) {
    const std::vector<LevelRequire>* records = Of(mode);
    if (!records || records->empty()) return nullptr;
    return &(*records)[static_cast<size_t>(CurrentIndex(mode))];
}

void Advance(GAMEMODE mode) {
    const Counter* counter = CounterOf(mode);
    const std::vector<LevelRequire>* records = Of(mode);
    if (!counter || !records) return;
    const int index = CurrentIndex(mode);
    counter->set(index < static_cast<int>(records->size()) - 1 ? index + 1 : 0);
}

}  // namespace QuavGame::Ultilities::LevelRecords
