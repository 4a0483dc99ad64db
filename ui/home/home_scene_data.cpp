// The garage car, the cameras and the unlock presentations of the home scene.
#include "ui/home/home_scene_data.h"

#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/types/game_enums.h"
#include "ui/timeline/time_line_home.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// An unassigned camera is skipped, so a scene may leave some of them out.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The cast gives null both when no scene data is set and when it is of another type, which is why
// callers test the result.
HomeSceneData* HomeScene() { return dynamic_cast<HomeSceneData*>(GameManager::Instance()->homeSceneData.get()); }

// Leaves the choice of car to the LevelManager; BackToMain uses it to end the preview of a locked
// car.
void HomeSceneData::VehicleSpawner() {
    LevelManager* spawner = LevelManager::Instance();
    spawner->ClearSpawnVehicle();
    spawner->SpawnVehicle(GUITEMPLATE::Home, nullptr);
}

void HomeSceneData::VehicleSpawner(const std::string& vehicleName) {
    LevelManager* spawner = LevelManager::Instance();
    // The old car is cleared before the new one is spawned, so the two do not stand in the same
    // place.
    spawner->ClearSpawnVehicle();
    spawner->SpawnVehicle(GUITEMPLATE::Home, vehicleName, nullptr);
}

// Each camera is switched on its own, and showing one does not hide the others. Callers have to
// pair the calls.
void HomeSceneData::ShowInitCamera(bool show) { SetActive(initCamera, show); }
void HomeSceneData::ShowGarageCamera(bool show) { SetActive(gagrageCamera, show); }
void HomeSceneData::ShowAdvanceCustomizeCamera(bool show) { SetActive(advanceCustomizeCamera, show); }
void HomeSceneData::ShowTireCamera(bool show) { SetActive(tireCustomCamera, show); }

void HomeSceneData::ShowFreeLookCamera(bool show) {
    if (freeLookCamera) freeLookCamera->gameObject().SetActive(show);
}

void HomeSceneData::SetFreeLookPos() {
    engine::FreeLookCamera* rig = freeLookCamera.get();
    GUIManager* gui = UIRoot();
    if (!rig || !gui) return;
    // Garage starts from the garage camera and Main from the initial one. Any other panel,
    // Customize included, gives an empty reference and leaves the rig where it is. Binding to a
    // const reference keeps the temporary alive until the end of the function.
    const engine::Ref<engine::GameObject>& from = gui->lastUsedPanel == PANEL::Garage ? gagrageCamera
                                                  : gui->lastUsedPanel == PANEL::Main ? initCamera
                                                                                      : engine::Ref<engine::GameObject>();
    // Only the position is taken over; the rotation is reset to identity.
    if (from) rig->ForceCameraPosition(from->transform().position(), engine::Quaternion::Identity());
}

void HomeSceneData::CalculateFreeLookCameraRange(float range) {
    // Only the top orbit is resized, to the range less the margin; the other orbits keep their
    // radius.
    if (freeLookCamera) freeLookCamera->orbits[engine::FreeLookCamera::kTopRig].radius = range - kFreeLookRadiusMargin;
}

void HomeSceneData::SetWheelTargetSPos(engine::Vector3 rearLeft, engine::Vector3 frontLeft) {
    // The targets are independent, so one that is missing does not stop the other from moving.
    if (rearLeftWheelTarget) rearLeftWheelTarget->SetPosition(rearLeft);
    if (frontLeftWheelTarget) frontLeftWheelTarget->SetPosition(frontLeft);
}

void HomeSceneData::ShowTimeLineVehicleUnlock() {
    if (timeLineVehicleUnlock) timeLineVehicleUnlock->StartTimeLine();
}

void HomeSceneData::ShowTimeLineRimAndTireUnlock() {
    if (timeLineRimAndTireUnlock) timeLineRimAndTireUnlock->StartTimeLine();
}

}  // namespace QuavGame::Ultilities
