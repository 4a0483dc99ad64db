/*
 * Runs the free-roam scene: its hunting countdown, climb progress, mini map, traffic and
 * checkpoints. Update reads the current mode from the game manager each frame and does only the
 * work that mode needs. The camera and traffic setup look up the active player vehicle and do
 * nothing without one, so they have to be called after the car has spawned.
 */
#include "gameplay/flow/game_scene_data.h"

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/traffic/traffic_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/world/free_look_camera.h"
#include "platform/world/mini_map.h"

namespace QuavGame::Ultilities {

namespace {

constexpr float kMiniMapFade = 0.5f;

engine::vehicle::CarController* PlayerCar() { return engine::vehicle::VehicleManager::Get().activePlayerVehicle(); }

}  // namespace

void GameSceneData::Start() {
    SetRandomGameModePos();
    currentLevelTrigger.reset();
    QuavHelper::LogEvent("screen_dock");
    // Raised before it is logged, so the first visit reports 1.
    GameDatas::SetFreeRoamCount(GameDatas::FreeRoamCount() + 1);
    QuavHelper::LogFB("FreeRoam", "Count", std::to_string(GameDatas::FreeRoamCount()));
    InviteChallengeCheck();
    // The map follows the marker object, not the car; UpdateMiniMapMarker moves the marker to the
    // car.
    if (engine::MiniMap* map = engine::FindObjectOfType<engine::MiniMap>(); map && currentPlayerTransform)
        map->target = &currentPlayerTransform->transform();
    SetMiniMap(true);
}

void GameSceneData::Update() {
    const GAMEMODE mode = GameManager::Instance()->gameMode;
    if (mode == GAMEMODE::Hunting) {
        // Targets appear and time runs only while the countdown is allowed, so clearing the flag
        // pauses the hunt without changing the mode.
        if (allowCountDownHuntingMode) {
            SpawnTarget(pintasGO, maxPinatasObjects, lastPinatasObject, pinata);
            SpawnTarget(catusGO, maxCactusObject, lastCactusObject, cactus);
            timeHuntingMode -= engine::Time::deltaTime();
            if (IFreeRoamHud* hud = FreeRoamHud()) hud->UpdateTimeHuntingMode(timeHuntingMode);
        }
        // Compares below zero, so exactly 0 still plays on. With 0.01 s left, a frame of 0.016 s
        // gives -0.006 and the hunt ends in that same frame, with false as the result.
        if (timeHuntingMode < 0) EndHuntingMode(false);
    }
    if (mode == GAMEMODE::FreeRoam || mode == GAMEMODE::Climb || mode == GAMEMODE::Tutorial || mode == GAMEMODE::Hunting)
        UpdateMiniMapMarker();
    if (mode == GAMEMODE::Climb) UpdateClimbProgress();
}

void GameSceneData::UpdateMiniMapMarker() {
    engine::vehicle::CarController* car = PlayerCar();
    engine::GameObject* marker = currentPlayerTransform.get();
    if (!car || !marker) return;
    marker->transform().SetPosition(car->transform().position());
    // Takes only the car's heading. Pitch and roll are dropped, so the marker stays level when the
    // car climbs or tips over.
    marker->transform().SetRotation(engine::Quaternion::Euler(0, car->transform().eulerAngles().y, 0));
}

void GameSceneData::UpdateClimbProgress() {
    engine::vehicle::CarController* car = PlayerCar();
    engine::Spline* track = spline.get();
    if (!car || !track) return;
    // Projects the car onto the whole track, from 0 to 1. The bar shows the current place, not the
    // best one reached, so it falls when the car slides back.
    splineSample = track->Project(car->transform().position(), 0.0, 1.0);
    if (IFreeRoamHud* hud = FreeRoamHud()) hud->UpdateFillClimb(static_cast<float>(splineSample.percent));
}

void GameSceneData::SetVehicleCamera() {
    engine::vehicle::CarController* car = PlayerCar();
    engine::FreeLookCamera* rig = freeLookRig.get();
    if (!car || !rig) return;
    rig->follow = &car->transform();
    rig->lookAt = &car->transform();
    if (VehicleCameraSetting* setting = GameManager::Instance()->currentCameraSetting.get()) {
        setting->cameraAnim = rig->animator();
        setting->SetMainCamera(rig);
    }
}

void GameSceneData::SetupTraffic() {
    engine::vehicle::CarController* car = PlayerCar();
    engine::traffic::TrafficSystem* traffic = trafficGO.get();
    if (!car || !traffic) return;
    // Set before enabling, so the traffic has its player from the first moment it runs.
    traffic->player = &car->transform();
    traffic->SetEnabled(true);
}

void GameSceneData::InitTraffic() {
    if (engine::traffic::TrafficSystem* traffic = trafficGO.get()) traffic->Initialise();
}

// Input blocking changes at once while the alpha takes half a second, so a map that is fading out
// no longer catches touches.
void GameSceneData::ShowMiniMap(bool show) {
    engine::CanvasGroup* group = miniMapGroup.get();
    if (!group) return;
    group->blocksRaycasts = show;
    engine::UiTweens::Fade(*group, show ? 1.0f : 0.0f, kMiniMapFade).SetUpdate(true);
}

void GameSceneData::ShowMiniMapWithoutFade(bool show) {
    if (engine::CanvasGroup* group = miniMapGroup.get()) {
        group->blocksRaycasts = show;
        group->SetAlpha(show ? 1.0f : 0.0f);
    }
}

// Works on a different canvas group from ShowMiniMap, so the two visibilities are independent and
// IsDockGameUI does not notice this one.
void GameSceneData::SetMiniMap(bool show) {
    if (engine::CanvasGroup* group = canvasMiniGroup.get()) group->SetAlpha(show ? 1.0f : 0.0f);
}

// True only at full alpha: during a fade, at 0.9 for example, the answer is still no.
bool GameSceneData::IsDockGameUI() const {
    const engine::CanvasGroup* group = miniMapGroup.get();
    return group && group->alpha() == 1;
}

// Leaves just the first checkpoint of each group active, so a group of three becomes on, off, off.
// An empty group is passed over.
void GameSceneData::ResetCheckPoints() {
    if (!checkpoints) return;
    for (engine::Transform* group : checkpoints->transform().children())
        for (int i = 0; i < group->childCount(); ++i) group->GetChild(i)->gameObject().SetActive(i == 0);
}

}  // namespace QuavGame::Ultilities
