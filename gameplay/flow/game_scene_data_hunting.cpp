// The hunting challenge inside free roam: targets spawned on walkable ground around the car, and its end.
#include <algorithm>

#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/world/nav_mesh.h"

namespace QuavGame::Ultilities {

namespace {

// Drops the entry that points at this very object, compared by address. The object itself is not
// destroyed here, and a target that is not in the list changes nothing.
void Remove(std::vector<engine::Ref<engine::GameObject>>& live, const engine::GameObject& target) {
    std::erase_if(live, [&target](const engine::Ref<engine::GameObject>& each) { return each.get() == &target; });
}

}  // namespace

// Adds at most one target per call and gives up without a second draw when the place does not
// suit, so filling a list up to max takes repeated calls.
void GameSceneData::SpawnTarget(std::vector<engine::Ref<engine::GameObject>>& live, int max, engine::Vector3& last,
                                const engine::Prefab& prefab) {
    // Targets gone by other means (destroyed with their scene object) no longer count.
    std::erase_if(live, [](const engine::Ref<engine::GameObject>& each) { return !each; });
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (!car || static_cast<int>(live.size()) >= max || !prefab) return;
    engine::Random& random = engine::Random::Global();
    // A point up to navMeshRange (10 by default) from the car in any direction, height included,
    // so it can lie above or below the ground until SamplePosition finds the walkable spot near
    // it.
    const engine::Vector3 around = car->transform().position() + random.InsideUnitSphere() * navMeshRange;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(around, hit, kTargetGroundSearch, engine::NavMesh::AllAreas)) return;
    if (!live.empty()) {
        if (engine::Vector3::Distance(hit.position, last) < distanceBetweenObject) return;
        last = hit.position;
    }
    engine::GameObject* target = engine::Instantiate(prefab, nullptr);
    if (!target) return;
    // The prefab keeps its own tilt about x and z; just the heading is random, in whole degrees
    // from 0 to 359.
    const engine::Vector3 angles = target->transform().eulerAngles();
    target->transform().SetPositionAndRotation(
        hit.position + engine::Vector3{0, kTargetLift, 0},
        engine::Quaternion::Euler(angles.x, static_cast<float>(random.Range(0, 360)), angles.z));
    live.emplace_back(target);
}

void GameSceneData::RemovePinatas(engine::GameObject& target) { Remove(pintasGO, target); }
void GameSceneData::RemoveCactus(engine::GameObject& target) { Remove(catusGO, target); }

void GameSceneData::EndHuntingMode(bool win) {
    GameManager* flow = GameManager::Instance();
    // Targets subscribe to this event while enabled and destroy themselves on it; the two lists
    // are emptied further down.
    flow->onDestroyHutingObject();
    flow->SwitchGameMode(GAMEMODE::FreeRoam);
    ICanvasGame* hud = GameHud();
    if (hud) hud->ShowHuntingModeUI(false);
    // The HUD's hunting UI lets the timer run; without a HUD nothing else stops it.
    allowCountDownHuntingMode = false;
    flow->huntingModePoint = 0;
    // Made ready for another try: time and point goal come from the current level's requirements.
    timeHuntingMode = flow->currentLevelRequire.time;
    if (hud) hud->ResetFillImageHuntingModePoint(flow->currentLevelRequire.point);
    pintasGO.clear();
    catusGO.clear();
    if (IVehicleStuntDetect* car = flow->vehicleStuntDetect.get()) car->SetIsShowingFinish(win);
    // After an end exactly one flag is set, so HuntingModeEnded() holds and IPopupInviteShow()
    // offers nothing until both are cleared.
    isWinHuntingMode = win;
    isLoseHutingMode = !win;
    if (hud) {
        if (win) {
            hud->ShowFinish();
        } else {
            hud->ShowFailed();
        }
    }
}

}  // namespace QuavGame::Ultilities
