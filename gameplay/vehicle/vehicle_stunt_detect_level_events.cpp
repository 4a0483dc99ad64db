// The trigger volumes the car enters and the finish and fail decisions of the challenge levels.
#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/sound/sound_manager.h"
#include "gameplay/effects/effect_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/flow/container_check.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/climb_effect.h"
#include "gameplay/flow/money.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace QuavGame::Ultilities {

// The first outcome wins: once either flag is set, both this and StartFailed return at once. The
// flag is set even when there is no HUD to show the result.
void VehicleStuntDetect::StartFinish() {
    if (isShowingFinish || isShowingFailed) return;
    isShowingFinish = true;
    if (ICanvasGame* hud = GameHud()) hud->ShowFinish();
}

void VehicleStuntDetect::StartFailed() {
    if (isShowingFinish || isShowingFailed) return;
    isShowingFailed = true;
    if (ICanvasGame* hud = GameHud()) hud->ShowFailed();
}

// Decides a jump level once, at the landing. It waits for isOutStartLevel, which OnTriggerEnter
// sets at a TriggerOut volume, so wheels on the road before the jump do not count.
void VehicleStuntDetect::CheckJumpLevelLanding() {
    GameManager* flow = GameManager::Instance();
    if (!flow->isOutStartLevel || flow->gameMode != GAMEMODE::JumpChalenge || hasShow ||
        flow->currentLevelRequire.finishType != REQUIRETYPE::TriggerHit)
        return;
    // Wheels on the road or a roof on the ground count as a landing. Any other contact leaves the
    // level undecided, and the next call checks again.
    if (!((isUpsideDown() && isVehicleGrounded) || isAnyWheelGroundedWithRoad())) return;
    // containerPass holds the id of the last container passed, not a count: a last id of 3
    // finishes the level, a last id of 1 fails it.
    if (flow->containerPass > 1) {
        StartFinish();
    } else {
        StartFailed();
    }
    // Also stops OnTriggerEnter from accepting further containers after the landing.
    hasShow = true;
}

void VehicleStuntDetect::OnTriggerEnter(engine::Collider& other) {
    GameManager* flow = GameManager::Instance();
    const engine::GameObject& volume = other.gameObject();
    // Update eases the worldUp rotation towards this value. Like the tutorial and climb prize
    // below, it is handled even while the game is loading.
    if (volume.CompareTag("Camera")) targetCameraXangle = volume.transform().rotation().x;
    if (volume.CompareTag("Tutorial") && !checkTutorual) {
        checkTutorual = true;
        if (ICanvasGame* hud = GameHud()) hud->FinishTutorial();
    }
    if (volume.CompareTag("PrizeClimb") && !checkClimbPrize) {
        checkClimbPrize = true;
        StartCoroutine(IClimbPrize(&other.gameObject()));
    }
    if (flow->isLoading) return;
    if (volume.CompareTag("Money")) {
        if (auto* pickup = volume.GetComponent<Money>()) pickup->MoneyCollision();
        if (EffectManager* effects = EffectManager::Instance())
            effects->SpawnEffect(EFFECTTYPE::MoneyBlast, other.ClosestPointOnBounds(transform().position()));
    }
    if (volume.CompareTag("Outside"))
        if (GameSceneData* freeRoam = flow->gameSceneData.get(); freeRoam && !freeRoam->canCheckGround) {
            // Set before the move, so another Outside volume does not reposition the car again
            // while the flag stays set.
            freeRoam->canCheckGround = true;
            freeRoam->RePostionVehicleToRandomSpawnPos({}, false);
        }
    // Everything below decides challenge levels, so free roam stops here.
    if (!flow->IsInGameMode() || flow->gameMode == GAMEMODE::FreeRoam) return;
    // In this kind of level a volume with any tag other than LevelWin fails it, so an extra
    // trigger volume on the track changes the outcome.
    if (flow->currentLevelRequire.finishType == REQUIRETYPE::TriggerHitCount) {
        if (volume.CompareTag("LevelWin")) {
            if (!isShowingFinish) StartFinish();
        } else if (!isShowingFailed) {
            StartFailed();
        }
    }
    // Taken after the block above, so an outcome reached there already blocks the container,
    // finish and out volumes below.
    const bool decided = isShowingFinish || isShowingFailed;
    if (volume.CompareTag("Container") && !decided && !hasShow) PassContainer(volume);
    if (volume.CompareTag("LevelFinish")) {
        if (!decided) StartFinish();
    } else if (volume.CompareTag("LevelOut")) {
        if (!decided) StartFailed();
    }
    if (volume.CompareTag("TriggerOut")) flow->isOutStartLevel = true;
}

void VehicleStuntDetect::PassContainer(const engine::GameObject& volume) {
    auto* container = volume.GetComponent<ContainerCheck>();
    // Each container scores once, however often the car crosses it.
    if (!container || container->hasCheck) return;
    if (ICanvasGame* hud = GameHud()) hud->ShowTextAnim(container->id);
    SoundManager::Instance()->PlaySound(SoundName::PassJump, AudioSetting::Default, 1);
    // Overwrites rather than adds; CheckJumpLevelLanding depends on this being the last id.
    GameManager::Instance()->containerPass = container->id;
    container->hasCheck = true;
}

// The prize is held as a Ref because its object may be destroyed during the wait; it is looked up
// again before its effect is shown.
engine::Routine VehicleStuntDetect::IClimbPrize(engine::Ref<engine::GameObject> prize) {
    co_await engine::Seconds(0.25f);
    GameManager* flow = GameManager::Instance();
    // Read before it is raised, so the log names the level just won: at level 4 it logs 4 and
    // stores 5.
    const int level = flow->isClimb1 ? GameDatas::CurrentLevelClimb1() : GameDatas::CurrentLevelClimb2();
    QuavHelper::LogFB("Level_win_climb", "Level", std::to_string(level));
    if (flow->isClimb1) {
        GameDatas::SetCurrentLevelClimb1(level + 1);
    } else {
        GameDatas::SetCurrentLevelClimb2(level + 1);
    }
    if (ICanvasGame* hud = GameHud()) {
        hud->ShowProgessClimb(false);
        hud->ShowInitGameGUI(false, false);
    }
    if (engine::GameObject* volume = prize.get())
        if (auto* effect = volume->GetComponent<ClimbEffect>()) effect->ShowEffect();
    // A kinematic body no longer answers to forces, which holds the car at the prize.
    if (engine::Rigidbody* body = rb.get()) body->SetIsKinematic(true);
}

}  // namespace QuavGame::Ultilities
