#include "gameplay/flow/game_manager.h"

#include "gameplay/flow/game_mode_base.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/render_pipeline.h"
#include "platform/vehicle/vehicle_settings.h"
#include "platform/world/free_look_camera.h"

namespace QuavGame::Ultilities {

void GameManager::Awake() {
    // One flow singleton per run: a second one (the first scene loaded again) removes itself.
    if (_instance && _instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Singleton<GameManager>::Awake();
    engine::vehicle::VehicleSettings::Get().mobileControllerEnabled = true;
    engine::DontDestroyOnLoad(&gameObject());
    UnlockOfferLink::Set(*this);
}

void GameManager::OnEnable() {
    if (_instance.get() != this) return;
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Scoped(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    activeSceneChanged_ = engine::SceneManager::activeSceneChanged().Scoped(
        [this](engine::Scene previous, engine::Scene next) { OnActiveSceneChanged(previous, next); });
}

void GameManager::OnDisable() {
    sceneLoaded_.Reset();
    activeSceneChanged_.Reset();
}

void GameManager::OnActiveSceneChanged(engine::Scene, engine::Scene) {}

bool GameManager::IsInDock() const { return engine::SceneManager::GetActiveScene().name() == GAMESCENENAME; }

bool GameManager::IsInHomeScene() const {
    const std::string& name = engine::SceneManager::GetActiveScene().name();
    return name == HOMESCENENAME || name == LOADINGSCENENAME;
}

bool GameManager::IsInGameMode() const { return gameModeBase && gameModeBase->isInGameMode; }

void GameManager::SetVehicleStuntDectectData(engine::GameObject& vehicle) {
    vehicleStuntDetect = vehicle.GetComponent<IVehicleStuntDetect>();
}

void GameManager::SetRenderScale(float scale) { engine::GraphicsSettings::currentRenderPipeline()->SetRenderScale(scale); }

void GameManager::ToggleSRPBatcher(bool enabled) {
    engine::GraphicsSettings::currentRenderPipeline()->useSRPBatcher = enabled;
}

engine::CameraNoise* GameManager::RigNoise(int rig) const {
    engine::FreeLookCamera* camera = stuntCamera.get();
    return camera ? &camera->GetRigNoise(rig) : nullptr;
}

engine::CameraNoise* GameManager::CurretVcamFreeLookTopRig() const { return RigNoise(engine::FreeLookCamera::kTopRig); }
engine::CameraNoise* GameManager::CurretVcamFreeLookMiddelRig() const {
    return RigNoise(engine::FreeLookCamera::kMiddleRig);
}
engine::CameraNoise* GameManager::CurretVcamFreeLookBottomRig() const {
    return RigNoise(engine::FreeLookCamera::kBottomRig);
}

void GameManager::SwitchGameStatus(int status) { gameStatus_ = status; }

}  // namespace QuavGame::Ultilities
