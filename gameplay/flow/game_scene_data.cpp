#include "gameplay/flow/game_scene_data.h"

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/links/loading_background.h"
#include "gameplay/links/vehicle_stunt_detect_link.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/world/free_look_camera.h"

namespace QuavGame::Ultilities {

void GameSceneData::Start() {
    QuavHelper::LogEvent("screen_dock");
    GameDatas::SetFreeRoamCount(GameDatas::FreeRoamCount() + 1);
    QuavHelper::LogFB("FreeRoam", "Count", std::to_string(GameDatas::FreeRoamCount()));
}

void GameSceneData::SetVehicleCamera() {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    engine::FreeLookCamera* rig = freeLookRig.get();
    if (!car || !rig) return;
    rig->follow = &car->transform();
    rig->lookAt = &car->transform();
    if (VehicleCameraSetting* setting = GameManager::Instance()->currentCameraSetting.get()) {
        setting->cameraAnim = rig->animator();
        setting->SetMainCamera(rig);
    }
}

void GameSceneData::ResetCheckPoints() {
    if (!checkpoints) return;
    for (engine::Transform* group : checkpoints->transform().children())
        for (int i = 0; i < group->childCount(); ++i) group->GetChild(i)->gameObject().SetActive(i == 0);
}

void GameSceneData::RePostionVehicleToRandomSpawnPos(std::function<void()> onDone, bool dontWait) {
    if (isRepostioning) return;
    isRepostioning = true;
    if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(false, false);
    StartCoroutine(IRepostion(std::move(onDone), dontWait));
}

engine::Routine GameSceneData::IRepostion(std::function<void()> onDone, bool dontWait) {
    if (!dontWait) co_await engine::Seconds(0.75f);
    engine::Ref<engine::vehicle::CarController> car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    engine::Ref<GameSceneData> self(this);
    // Named, not written inside the await: GCC 12 destroys a capturing lambda there twice.
    auto moveCar = [self, car] {
        engine::Rigidbody* body = car ? car->rigidbody() : nullptr;
        if (!self || !body || !self->spawnPoint) return;
        car->KillEngine();
        body->SetIsKinematic(true);
        const engine::Transform& spot = self->spawnPoint->transform();
        body->SetPosition({spot.position().x, LevelManager::Instance()->vehicleHeight, spot.position().z});
        body->SetRotation(spot.rotation());
        if (auto* stunts = car->GetComponent<IVehicleStuntDetect>()) stunts->ResetOdometer();
    };
    co_await ShowLoadingBackground(moveCar);
    co_await engine::Seconds(2);
    if (car) {
        if (auto* stunts = car->GetComponent<IVehicleStuntDetect>()) stunts->ResetStunts();
        if (engine::Rigidbody* body = car->rigidbody()) body->SetIsKinematic(false);
        car->StartEngine();
    }
    CloseLoadingBackground();
    co_await engine::Seconds(0.5f);
    if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(true, false);
    co_await engine::Seconds(0.5f);
    canCheckGround = false;
    isRepostioning = false;
    if (onDone) onDone();
}

void GameSceneData::ShowVehicleUnlockPopup() {
    if (isShowingUnlockPopup) return;
    const auto& sorted = DataManager::Instance()->sortedVehicleInfoKm;
    const int index = GameDatas::CurrentUnlockVehicleCheck();
    if (index < 0 || index >= static_cast<int>(sorted.size())) return;
    isShowingUnlockPopup = true;
    GameManager::Instance()->potentialUnlockVehicle = sorted[static_cast<size_t>(index)]->vehicleName;
    GameDatas::SetCurrentUnlockVehicleCheck(index + 1);
    // The popup that presents the car arrives with the popup engine; until then the offer is only set.
    isShowingUnlockPopup = false;
}

}  // namespace QuavGame::Ultilities
