/*
 * Runs the registration steps of the game's content in one fixed order. The tables are read once,
 * and the same loaded set feeds the checks, prefabs and scenes. Nothing is caught or rolled back
 * here, so an exception ends the run with the earlier steps still in place.
 */
#include "content/content.h"

#include "content/pictures.h"
#include "content/prefabs/prefabs.h"
#include "content/scenes/scenes.h"
#include "content/tables.h"
#include "gameplay/car_damage/explosive.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/core/application.h"
#include "platform/physics/physics_layers.h"

namespace content {

void Register() {
    RegisterPictures();
    const auto tables = Tables::Load(std::filesystem::path(engine::Application::contentPath()) / "data");
    CheckCarPrefabs(tables->catalogue);
    RegisterEffectPrefabs(tables->effects);
    RegisterCarPrefabs();
    RegisterWheelPartPrefabs(tables->catalogue);
    RegisterCameraRig();
    RegisterAdsPrefabs(*tables);
    RegisterSplashPrefab();
    RegisterFreeRoamPrefabs();
    RegisterUiPrefabs(tables);
    CheckCanvasPopupTables();
    engine::PhysicsLayers::Get().SetName(kRoadLayer, "Road");
    // Takes its name from the explosion code's own constant, so the two cannot drift apart.
    engine::PhysicsLayers::Get().SetName(kVehicleLayer, QuavGame::Ultilities::Explosive::kVehicleLayer);
    engine::PhysicsLayers::Get().SetName(kDetachPartLayer, "DetachPart");
    RegisterLoadingScene(tables);
    RegisterHomeScene(tables);
    RegisterDockScene(tables);
    RegisterLevelScenes(tables);
}

}  // namespace content
