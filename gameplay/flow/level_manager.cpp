#include "gameplay/flow/level_manager.h"

#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/damage/vehicle_damage.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/home_scene_link.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/game_modes.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/vehicle/vehicle_spawner.h"

namespace QuavGame::Ultilities {

namespace {

// The size of the renderer on the template's first child, measured on a copy whose components never
// wake (it is built under an inactive object and removed at the end of the frame). Null when the
// template has no car controller or no such renderer.
std::optional<engine::Vector3> TemplateSize(const engine::Prefab& prefab) {
    engine::GameObject* holder = engine::GameObject::Create("Template Measure");
    holder->SetActive(false);
    engine::GameObject* copy = engine::Instantiate(prefab, &holder->transform());
    std::optional<engine::Vector3> size;
    if (!copy || !copy->GetComponent<engine::vehicle::CarController>()) {
        engine::Log::Error("LevelManager: the car template \"" + prefab.name() + "\" has no car controller");
    } else if (copy->transform().childCount() == 0 ||
               !copy->transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>()) {
        engine::Log::Error("LevelManager: the first child of the car template \"" + prefab.name() +
                           "\" has no renderer");
    } else {
        size = copy->transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>()->bounds().size();
    }
    engine::Destroy(holder);
    return size;
}

}  // namespace

void LevelManager::SpawnVehicle(GUITEMPLATE guiTemplate, engine::Transform* parent) {
    SpawnVehicle(guiTemplate, DataManager::Instance()->vehicleData->CurrentVehicleData().vehicleAddressLabel, parent);
}

void LevelManager::SpawnVehicle(GUITEMPLATE guiTemplate, const std::string& vehicleName, engine::Transform* parent) {
    StartCoroutine(ISpawn(guiTemplate, vehicleName, parent, ++latestRequest_, false));
}

engine::Routine LevelManager::ISpawn(GUITEMPLATE guiTemplate, std::string vehicleName,
                                     engine::Ref<engine::Transform> parent, int request, bool isFallback) {
    engine::AssetLabels::Release(opHandle);
    engine::AssetHandle handle = engine::AssetLabels::LoadAssetAsync(vehicleName);
    opHandle = handle;
    co_await handle.operation();
    if (request != latestRequest_) {
        engine::AssetLabels::Release(handle);
        co_return;
    }
    if (!handle.succeeded()) {
        engine::Log::Error("Failed to load!!");
        if (!isFallback && vehicleName != kDefaultVehicle) {
            StartCoroutine(ISpawn(guiTemplate, std::string(kDefaultVehicle), parent, request, true));
        } else if (!GameManager::Instance()->IsInHomeScene()) {
            GameManager::Instance()->ReturnToHome();
        }
        co_return;
    }

    currentVehicleAddresLabel = vehicleName;
    const std::optional<engine::Vector3> size = TemplateSize(handle.result());
    if (!size) co_return;
    vehicleHeight = size->y;
    const std::optional<Placement> place = Place(guiTemplate, parent.get(), size->y / kGarageHeightDivisor);
    if (!place) co_return;
    engine::vehicle::CarController* car = engine::vehicle::VehicleSpawner::Spawn(
        handle.result(), place->position, place->rotation, place->parent, true, true, true);
    if (car) Wire(guiTemplate, car->gameObject(), size->x);
}

std::optional<LevelManager::Placement> LevelManager::Place(GUITEMPLATE guiTemplate, engine::Transform* parent,
                                                           float homeHeight) const {
    GameManager* flow = GameManager::Instance();
    if (guiTemplate == GUITEMPLATE::Home) {
        IHomeSceneData* home = flow->homeSceneData.get();
        engine::Transform* spot = home ? home->vehicleSpawnPoint() : nullptr;
        if (!spot) {
            engine::Log::Error("LevelManager: the home scene has no car spawn point");
            return std::nullopt;
        }
        return Placement{spot->position() + engine::Vector3{0, homeHeight, 0}, spot->rotation(), spot};
    }
    if (flow->gameMode != GAMEMODE::FreeRoam) {
        GameModeBase* level = flow->gameModeBase.get();
        engine::GameObject* spot = level ? level->spawnPoint.get() : nullptr;
        if (!spot) {
            engine::Log::Error("LevelManager: the level has no car spawn point");
            return std::nullopt;
        }
        const engine::Transform& t = spot->transform();
        return Placement{t.position() + engine::Vector3{0, vehicleHeight, 0},
                         engine::Quaternion::Euler(t.eulerAngles()), &spot->transform()};
    }
    GameSceneData* freeRoam = flow->gameSceneData.get();
    engine::GameObject* spot = freeRoam ? freeRoam->spawnPoint.get() : nullptr;
    if (!spot) {
        engine::Log::Error("LevelManager: the free-roam scene has no car spawn point");
        return std::nullopt;
    }
    const engine::Vector3 at = spot->transform().position();
    return Placement{{at.x, vehicleHeight, at.z}, spot->transform().rotation(), parent};
}

void LevelManager::Wire(GUITEMPLATE guiTemplate, engine::GameObject& car, float width) {
    GameManager* flow = GameManager::Instance();
    if (guiTemplate == GUITEMPLATE::Game || guiTemplate == GUITEMPLATE::Home)
        DataManager::Instance()->currentVehicleDamage = car.GetComponent<VehicleDamage>();
    if (guiTemplate == GUITEMPLATE::Game) {
        flow->currentCameraSetting = car.GetComponent<VehicleCameraSetting>();
        switch (flow->gameMode) {
            case GAMEMODE::FreeRoam:
                if (GameSceneData* freeRoam = flow->gameSceneData.get()) {
                    freeRoam->SetVehicleCamera();
                    freeRoam->SetupTraffic();
                }
                flow->SetVehicleStuntDectectData(car);
                break;
            case GAMEMODE::JumpChalenge:
            case GAMEMODE::MegaStunt:
            case GAMEMODE::Highway:
                flow->SetVehicleStuntDectectData(car);
                if (GameModeBase* level = flow->gameModeBase.get()) level->Init();
                break;
            case GAMEMODE::Tutorial:
                // The tutorial entry loads a scene by name: only a tutorial level takes the car.
                flow->SetVehicleStuntDectectData(car);
                if (auto* tutorial = dynamic_cast<TutorialGameMode*>(flow->gameModeBase.get())) {
                    tutorial->Init();
                } else {
                    engine::Log::Error("LevelManager: the Tutorial mode needs a tutorial level controller");
                }
                break;
            case GAMEMODE::Climb:
            case GAMEMODE::Hunting: break;
        }
    } else if (guiTemplate == GUITEMPLATE::Home) {
        if (IHomeSceneData* home = flow->homeSceneData.get()) home->CalculateFreeLookCameraRange(width + 3);
        if (auto* controller = car.GetComponent<engine::vehicle::CarController>()) controller->KillEngine();
    }
}

void LevelManager::ClearSpawnVehicle() {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (!car) return;
    engine::AssetLabels::Release(opHandle);
    engine::Destroy(&car->gameObject());
}

void LevelManager::AddWheelClones(engine::GameObject& clone) { wheelsDetached.emplace_back(&clone); }

void LevelManager::DestroyWheelClones() {
    for (const auto& clone : wheelsDetached)
        if (clone) engine::Destroy(clone.get());
    wheelsDetached.clear();
}

}  // namespace QuavGame::Ultilities
