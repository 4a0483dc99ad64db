// The odometer with the distance unlock check, the distance milestones, stuck recovery and the climb
// fall check.
#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/vehicle/distance_milestones.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"

namespace QuavGame::Ultilities {

namespace {

constexpr float kStuckRadius = 2;
constexpr float kRecoveryLift = 4;
constexpr float kRecoverySeconds = 4;
constexpr float kClimbFallRadius = 15;

// Adds the stored distance to the one counted by this car, both in metres: 1500 and 500 give 2 km.
float TotalKm(float currentTotalDistance) {
    return (currentTotalDistance + static_cast<float>(GameDatas::Distance())) / 1000.0f;
}

}  // namespace

void VehicleStuntDetect::Odometer() {
    const engine::Vector3 position = transform().position();
    // Sums straight steps between calls, so oldPos must follow whenever the car is teleported, or
    // the jump would count as driven. The sum grows even without a HUD; only the unlock check
    // needs one.
    currentTotalDistance += engine::Vector3::Distance(position, oldPos);
    oldPos = position;

    if (!GameHud()) return;
    const auto& sorted = DataManager::Instance()->sortedVehicleInfoKm;
    const int index = GameDatas::CurrentUnlockVehicleCheck();
    // An index outside the list means there is no vehicle left to check. The comparison is strict,
    // so the popup comes only once the total is above the required distance.
    if (index >= 0 && index < static_cast<int>(sorted.size()) &&
        sorted[static_cast<size_t>(index)]->km < TotalKm(currentTotalDistance))
        GameManager::Instance()->gameSceneData->ShowVehicleUnlockPopup();
}

void VehicleStuntDetect::DistanceMilestones(ICanvasGame& hud) {
    const float km = TotalKm(currentTotalDistance);
    hud.UpdateTextTotalDistance(km);
    const std::optional<DistanceMilestone> band = MilestoneFor(km);
    // The stored flag makes each milestone report once, across sessions too.
    if (!band || engine::Prefs::GetString(band->key, "false") != "false") return;
    QuavHelper::LogEvent(band->event);
    engine::Prefs::SetString(band->key, "true");
}

// Starts a countdown that StuckRecovery then runs regardless of the gas button, the wheels or the
// distance moved.
void VehicleStuntDetect::RequestRecovery(float seconds) {
    restuckTime = seconds;
    restuckInstance = true;
}

void VehicleStuntDetect::StuckRecovery() {
    if (restuckInstance) {
        RecoveryCountdown();
        return;
    }
    ICanvasGame* hud = GameHud();
    if (!hud) return;
    const engine::Vector3 position = transform().position();
    if (hud->isPressingGasButton()) {
        // lastPos is refreshed only while the gas is up, so it marks where the button went down.
        // The car counts as stuck while gas is held, the rear wheels are off the ground and it is
        // still within 2 units of that place. Time already counted is kept when this stops being
        // true.
        if (!isRearWheelGrounded() && engine::Vector3::Distance(position, lastPos) < kStuckRadius) RecoveryCountdown();
    } else {
        lastPos = position;
    }
}

void VehicleStuntDetect::RecoveryCountdown() {
    // Counts in fixed time, so it has to be called once per physics step.
    restuckTime -= engine::Time::fixedDeltaTime();
    if (restuckTime > 0) return;
    // Keeps the heading and drops pitch and roll, so the car comes down on its wheels facing the
    // same way.
    const engine::Quaternion upright = engine::Quaternion::Euler({0, transform().eulerAngles().y, 0});
    const engine::Vector3 lifted = transform().position() + engine::Vector3{0, kRecoveryLift, 0};
    if (engine::Rigidbody* body = rb.get()) {
        body->SetRotation(upright);
        body->SetPosition(lifted);
    } else {
        transform().SetPositionAndRotation(lifted, upright);
    }
    ResetOdometer();
    // Rearms the full 4 s for the next time, whatever length RequestRecovery had asked for.
    restuckTime = kRecoverySeconds;
    restuckInstance = false;
}

void VehicleStuntDetect::ClimbFallCheck() {
    GameManager* flow = GameManager::Instance();
    GameSceneData* freeRoam = flow->gameSceneData.get();
    // Waiting for all wheels on the road means a fall is judged after the landing, not in mid-air.
    if (!freeRoam || flow->gameMode != GAMEMODE::Climb || !isAllWheelGroundedWithRoad()) return;
    if (freeRoam->currentCheckPointIndex <= 0) {
        engine::GameObject* first = freeRoam->firstCheckPointPos.get();
        // Before the first checkpoint is passed there is nothing to restart from, so moving more
        // than 15 units away from it ends the climb and returns to free roam.
        if (first && engine::Vector3::Distance(transform().position(), first->transform().position()) > kClimbFallRadius) {
            freeRoam->ResetCheckPoints();
            freeRoam->isShowingRestartCheckPoint = false;
            flow->SwitchGameMode(GAMEMODE::FreeRoam);
        }
    } else if (!freeRoam->isShowingRestartCheckPoint) {
        // Set before the half-second delay, because this check can run again in the meantime and
        // would queue a second offer.
        freeRoam->isShowingRestartCheckPoint = true;
        // The offer belongs to the free-roam controller: none once its scene is gone.
        flow->DelayFucn(*freeRoam, 0.5f, [] {
            if (ICanvasGame* hud = GameHud()) hud->RestartCheckPointCountDown();
        });
    }
}

}  // namespace QuavGame::Ultilities
