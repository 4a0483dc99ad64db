// The respawns behind the loading background and the unlock-by-distance announcement.
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "gameplay/links/loading_background.h"
#include "gameplay/links/vehicle_stunt_detect_link.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

namespace {

constexpr const char* kFailedClimbPopup = "FailedClimb";
constexpr const char* kUnlockPopup = "UnlockVehicleKm";

void ShowHud(bool show) {
    if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(show, false);
}

}  // namespace

void GameSceneData::RePostionVehicleToRandomSpawnPos(std::function<void()> onDone, bool dontWait) {
    // The flag goes up before the routine starts and comes down near the end of IRepostion(), so a
    // second request in between is dropped together with its onDone.
    if (isRepostioning) return;
    isRepostioning = true;
    ShowHud(false);
    StartCoroutine(IRepostion(std::move(onDone), dontWait, false));
}

void GameSceneData::RePostionVehicleToCheckPoint() {
    // Done before the check below, so the failed popup closes even when a respawn is already under
    // way.
    if (ICanvasGame* hud = GameHud()) {
        hud->StopCourCheckPoint();
        hud->ShowGamePopup(kFailedClimbPopup, false);
    }
    if (isRepostioning) return;
    isRepostioning = true;
    ShowHud(false);
    StartCoroutine(IRepostion({}, true, true));
}

// Works in three stages: an optional 0.75 s wait, the move of the car while the loading background
// is up, and its release 2 s later. The HUD returns 0.5 s after the background closes, and new
// respawns are accepted another 0.5 s later.
engine::Routine GameSceneData::IRepostion(std::function<void()> onDone, bool dontWait, bool toCheckPoint) {
    if (!dontWait) co_await engine::Seconds(0.75f);
    // Held as Refs because the car or this object may be destroyed during the waits; they then
    // read as null and the move is skipped.
    engine::Ref<engine::vehicle::CarController> car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    engine::Ref<GameSceneData> self(this);
    // Named, not written inside the await: GCC 12 destroys a capturing lambda there twice.
    auto moveCar = [self, car, toCheckPoint] {
        engine::Rigidbody* body = car ? car->rigidbody() : nullptr;
        engine::GameObject* spot = !self ? nullptr
                                   : toCheckPoint ? self->currentCheckPointSpawnPoint.get()
                                                  : self->spawnPoint.get();
        if (!body || !spot) return;
        car->KillEngine();
        // Kinematic until the release below, so gravity and contacts do not shift the car while it
        // is hidden.
        body->SetIsKinematic(true);
        const engine::Transform& at = spot->transform();
        const float height = LevelManager::Instance()->vehicleHeight;
        // A checkpoint adds the vehicle height to its own, while the spawn point gives just x and
        // z. With a height of 1, a spot at (10, 3, 20) puts the car at y 4 for a checkpoint and at
        // y 1 for the spawn point.
        body->SetPosition(toCheckPoint ? at.position() + engine::Vector3{0, height, 0}
                                       : engine::Vector3{at.position().x, height, at.position().z});
        body->SetRotation(at.rotation());
        if (auto* stunts = car->GetComponent<IVehicleStuntDetect>()) stunts->ResetOdometer();
    };
    co_await ShowLoadingBackground(moveCar);
    co_await engine::Seconds(2);
    if (car) {
        // The stunts start afresh on a return to the spawn point and are left alone at a
        // checkpoint; the odometer was reset for both.
        if (!toCheckPoint)
            if (auto* stunts = car->GetComponent<IVehicleStuntDetect>()) stunts->ResetStunts();
        if (engine::Rigidbody* body = car->rigidbody()) {
            body->SetIsKinematic(false);
            // The car starts still where it was put: none of its fall is carried over the respawn.
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
        car->StartEngine();
    }
    CloseLoadingBackground();
    co_await engine::Seconds(0.5f);
    ShowHud(true);
    co_await engine::Seconds(0.5f);
    // Lowered before onDone runs, so the callback can ask for another respawn without being
    // ignored.
    isRepostioning = false;
    if (toCheckPoint) {
        isShowingRestartCheckPoint = false;
    } else {
        canCheckGround = false;
        if (onDone) onDone();
    }
}

void GameSceneData::ShowVehicleUnlockPopup() {
    if (isShowingUnlockPopup) return;
    const auto& sorted = DataManager::Instance()->sortedVehicleInfoKm;
    const int index = GameDatas::CurrentUnlockVehicleCheck();
    // An index equal to the list's size means the last car has been announced, and nothing more is
    // shown.
    if (index < 0 || index >= static_cast<int>(sorted.size())) return;
    isShowingUnlockPopup = true;
    unlockVehicleCour = StartCoroutine(IShowVehicleUnlock(index));
    GameManager::Instance()->potentialUnlockVehicle = sorted[static_cast<size_t>(index)]->vehicleName;
    // Advanced when the announcement starts, not when it ends, so closing it early does not bring
    // the same car up again: car 3 is shown and 4 is stored.
    GameDatas::SetCurrentUnlockVehicleCheck(index + 1);
}

engine::Routine GameSceneData::IShowVehicleUnlock(int count) {
    // Waits for the minimap panel to be fully opaque. The showing flag is already up, so further
    // calls are ignored meanwhile.
    if (!IsDockGameUI()) {
        auto shown = [this] { return IsDockGameUI(); };
        co_await engine::Until(shown);
    }
    IFreeRoamHud* hud = FreeRoamHud();
    if (hud) {
        hud->ShowTopLeftGroup(false);
        hud->SetVehicleUnlockText(count);
    }
    co_await engine::Seconds(0.5f);
    if (ICanvasGame* live = GameHud()) live->ShowGamePopup(kUnlockPopup, true);
    // The popup stays 12.5 s; with the 0.5 s before and the 1.05 s after, the top-left group is
    // hidden for about 14 s.
    co_await engine::Seconds(12.5f);
    if (ICanvasGame* live = GameHud()) live->ShowGamePopup(kUnlockPopup, false);
    co_await engine::Seconds(1.05f);
    if (IFreeRoamHud* live = FreeRoamHud()) live->ShowTopLeftGroup(true);
    isShowingUnlockPopup = false;
}

void GameSceneData::CloseVehicleUnlockPopup() {
    StopCoroutine(unlockVehicleCour);
    if (ICanvasGame* hud = GameHud()) hud->ShowGamePopup(kUnlockPopup, false);
    // The stopped routine no longer reaches its own line that lowers the flag.
    isShowingUnlockPopup = false;
}

}  // namespace QuavGame::Ultilities
