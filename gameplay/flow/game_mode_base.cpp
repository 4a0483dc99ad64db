/*
 * Connects a level's cameras to the car the player drives. The chase camera goes to the vehicle
 * manager, the free-look rig follows and faces the car, and the game manager's camera setting
 * takes over the rig. All this reads the active player vehicle, so the car has to be spawned
 * first.
 */
#include "gameplay/flow/game_mode_base.h"

#include "gameplay/flow/game_manager.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/links/vehicle_stunt_detect_link.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/world/free_look_camera.h"

namespace QuavGame::Ultilities {

void GameModeBase::Init() {
    isInGameMode = true;
    auto& vehicles = engine::vehicle::VehicleManager::Get();
    vehicles.SetPlayerCamera(vehicleCamera.get());
    engine::vehicle::CarController* car = vehicles.activePlayerVehicle();
    engine::FreeLookCamera* rig = freeLookRig.get();
    // The running flag and the player camera are set above this check, so they hold even without a
    // car or rig.
    if (!car || !rig) return;
    rig->follow = &car->transform();
    rig->lookAt = &car->transform();
    auto* stunts = car->GetComponent<IVehicleStuntDetect>();
    // Only a car that supplies its own camera pose moves the rig at once.
    if (engine::Transform* pose = stunts ? stunts->forceCameraPosition() : nullptr)
        rig->ForceCameraPosition(pose->position(), pose->rotation());
    if (VehicleCameraSetting* setting = GameManager::Instance()->currentCameraSetting.get()) {
        setting->cameraAnim = rig->animator();
        setting->SetMainCamera(rig);
    }
}

}  // namespace QuavGame::Ultilities
