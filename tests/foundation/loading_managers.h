#pragma once
// The managers the Loading scene carries at start-up, built from the content tables as the scene
// builder will build them: the global data manager, the game-state machine, the sound service and
// the vehicle catalogue (the analytics front belongs to the services layer).
#include <filesystem>

#include "foundation/data/data_manager_table.h"
#include "foundation/sound/sound_table.h"
#include "foundation/state/game_state_manager.h"
#include "foundation/vehicles/vehicle_tables.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace foundation_test {

struct LoadingManagers {
    DataManager* data = nullptr;
    Base::GameStateManager* gameState = nullptr;
    QuavGame::Ultilities::SoundManager* sound = nullptr;
    QuavGame::Ultilities::DataManager* catalogue = nullptr;
};

// Every table is read before any object is made, so a broken table stops the build with nothing made.
inline LoadingManagers BuildLoadingManagers(const std::filesystem::path& tables) {
    const DataManagerSettings dataSettings = DataManagerSettings::Load(tables / "game_data.json");
    const QuavGame::Ultilities::SoundSettings soundSettings = QuavGame::Ultilities::SoundSettings::Load(tables / "sound.json");
    const QuavGame::Ultilities::VehicleCatalogueData catalogueData = QuavGame::Ultilities::VehicleCatalogueData::Load(tables);

    LoadingManagers managers;
    engine::ConstructionScope scope;
    managers.data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    dataSettings.ApplyTo(*managers.data);
    managers.gameState = engine::GameObject::Create("GameStateManager")->AddComponent<Base::GameStateManager>();
    managers.sound = engine::GameObject::Create("SoundManager")->AddComponent<QuavGame::Ultilities::SoundManager>();
    soundSettings.ApplyTo(*managers.sound);
    managers.catalogue = engine::GameObject::Create("VehicleData")->AddComponent<QuavGame::Ultilities::DataManager>();
    catalogueData.ApplyTo(*managers.catalogue);
    return managers;
}

}  // namespace foundation_test
