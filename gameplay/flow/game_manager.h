#pragma once
// The flow singleton: it survives scene loads, owns the scene loader every full scene change goes
// through, finds each new scene's controller, runs the arrival sequences that open the home or the
// game canvas, runs the first-start routines of the start-up, holds the shared play state, and is the
// game's event hub (currencies as views over the stored settings, damage events) and timer service
// (delayed calls that outlive scene changes).
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/links/unlock_offer_link.h"
#include "foundation/vehicles/level_require.h"
#include "gameplay/types/game_enums.h"
#include "gameplay/types/stunt_string.h"
#include "gameplay/links/free_roam_link.h"
#include "gameplay/links/home_scene_link.h"
#include "gameplay/links/link_ref.h"
#include "gameplay/links/vehicle_stunt_detect_link.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"

namespace engine {
class Camera;
class CameraNoise;
class FreeLookCamera;
class GameObject;
}  // namespace engine

namespace QuavGame::Ultilities {

class GameSceneData;
class GameModeBase;
class JumpChallengeGameMode;
class VehicleCameraSetting;

class GameManager : public Singleton<GameManager>, public IUnlockOffer {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.GameManager";
    static constexpr const char* LOADINGSCENENAME = "Loading";
    static constexpr const char* HOMESCENENAME = "Home";
    static constexpr const char* GAMESCENENAME = "Dock";
    static constexpr const char* kLoadingBackgroundScene = "Loading_Background";

    // Shared play state.
    GAMEMODE gameMode = GAMEMODE::FreeRoam;
    LinkRef<IHomeSceneData> homeSceneData;
    engine::Ref<GameSceneData> gameSceneData;
    engine::Ref<GameModeBase> gameModeBase;
    engine::Ref<JumpChallengeGameMode> jumpChallengeGameMode;
    bool isSloMotion = false;
    bool isInitGame = false;
    bool fakeSpin = false;
    engine::Ref<VehicleCameraSetting> currentCameraSetting;
    bool isOutStartLevel = false;
    // True while the loading background is up; set and cleared by the UI root.
    bool isLoading = false;
    bool isGuiding = false;
    int levelTotalPassedMoney = 0;
    int huntingModePoint = 0;
    LevelRequire currentLevelRequire;
    LinkRef<IVehicleStuntDetect> vehicleStuntDetect;
    engine::Ref<engine::FreeLookCamera> stuntCamera;
    // The car whose unlock by distance was last announced; empty when none is.
    std::string potentialUnlockVehicle;
    std::string PotentialUnlockVehicle() const override { return potentialUnlockVehicle; }
    int containerPass = 0;
    // Lines for the level reward panel.
    std::deque<StuntString> stuntStrings;
    std::string vehicleGift;

    // Change notifications of the currencies.
    engine::Event<> OnMoneyChanged;
    engine::Event<> OnDiamondChanged;
    engine::Event<> OnDistanceChanged;
    engine::Event<> OnNitroChanged;
    engine::Event<> onDestroyHutingObject;
    // Damaged car parts (isBreak: the joint broke rather than the part coming loose) and wheels
    // (their remaining health), for the damage HUD; challenge zones switched on and off.
    engine::Event<bool> onFrontBumperDamage, onRearBumperDamage, onLeftDoorDamage, onRightDoorDamage,
        onLeftFenderDamage, onRightFenderDamage;
    engine::Event<float> onFrontLeftWheelDamage, onFrontRightWHeelDamage, onRearLeftWheelDamage, onRearRightWheelDamage;
    engine::Event<bool> onEnableChallenge;

    float currentTimeClimb = 0;
    bool isClimb1 = false;
    engine::Ref<engine::Camera> cameraUIBaseAds;

    // Currencies, read from and written to the stored settings at once.
    int Money() const;
    void SetMoney(int value);
    int Diamond() const;
    void SetDiamond(int value);
    // Metres.
    int DistanceTravel() const;
    void SetDistanceTravel(int value);
    int Nitro() const;
    void SetNitro(int value);

    void TriggerFrontBumperDamage(bool isBreak);
    void TriggerRearBumperDamage(bool isBreak);
    void TriggerLeftDoorDamage(bool isBreak);
    void TriggerRightDoorDamage(bool isBreak);
    void TriggerLeftFenderDamage(bool isBreak);
    void TriggerRightFenderDamage(bool isBreak);
    void TriggerFrontLeftWheelDamage(float heath);
    void TriggerFrontRightWheelDamage(float heath);
    void TriggerRearLeftWheelrDamage(float heath);
    void TriggerRearRightWheelDamage(float heath);

    // Delayed calls on this object, which survives scene loads: they finish across scene changes.
    // The waits are in real time with ignoreTimeScale, in game time otherwise. The forms with an
    // owner call back only while the owner lives; the waits run on regardless.
    void DelayFucn(float timeDelay, std::function<void()> onWaitDone, bool ignoreTimeScale = false);
    void DelayFucn(const engine::Object& owner, float timeDelay, std::function<void()> onWaitDone,
                   bool ignoreTimeScale = false);
    static engine::Routine IDelay(float timeDelay, std::function<void()> onWaitDone, bool ignoreTimeScale = false);
    void DelayFucns(float timeDelay1, float timeDelay2, std::function<void()> onWaitDone1,
                    std::function<void()> onWaitDone2, bool ignoreTimeScale = false);
    void DelayFucns(const engine::Object& owner, float timeDelay1, float timeDelay2,
                    std::function<void()> onWaitDone1, std::function<void()> onWaitDone2,
                    bool ignoreTimeScale = false);

    // The scene loader. Single: unloads the active scene behind the empty "Loading_Background"
    // scene, releases unused assets, loads the scene and then calls onDoneLoad. Additive: starts the
    // load and never calls onDoneLoad. A scene that is not in the build logs an error and returns the
    // player to "Home". std::invalid_argument for any other mode value.
    // The forms with an owner call back only while the owner lives; the load goes on regardless.
    static void LoadScene(const std::string& scenePath, std::function<void()> onDoneLoad, engine::LoadSceneMode mode);
    static void LoadScene(const engine::Object& owner, const std::string& scenePath, std::function<void()> onDoneLoad,
                          engine::LoadSceneMode mode);
    static void LoadScene(int buildIndex, std::function<void()> onDoneLoad, engine::LoadSceneMode mode);
    // Loads the level scene (or "Dock" for the empty name), spawns the current car for the game, then onDone.
    void LoadGame(const std::string& sceneName, std::function<void()> onDone);
    void LoadGame(const engine::Object& owner, const std::string& sceneName, std::function<void()> onDone);
    // Loads "Home" and has its controller spawn the garage car, then onDone.
    void LoadHome(std::function<void()> onDone);
    void LoadHome(const engine::Object& owner, std::function<void()> onDone);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);

    // Arrival sequences and the first-start routines of the start-up.
    engine::Routine IAfterLoadSceneHome(bool init, bool initToCustomize, bool background);
    engine::Routine IAfterLoadSceneGame();
    engine::Routine ILoadingInitGame();
    void SetupInitUI();

    // After a failed load: closes the loading background and returns the player to "Home".
    void ReturnToHome();

    // Mode switching and the challenge flow. Every transition puts the time scale back to 1.
    void SwitchGameMode(GAMEMODE mode);
    // Starts the challenge of the stored mode: its level record, the pass entry, its scene (or, for a
    // hunt, its set-up in free roam). A mode without level records returns the player to free roam.
    void ChoseGameMode();
    // The tutorial entry: the Tutorial mode and the tutorial's level scene.
    void ToGameMode(const std::string& sceneName);
    void ToGame(bool fromHome);
    void ToHome();
    void ToHomeInitCustomize();
    void ToGarageVehicleUnlock();
    // Out of a finished or failed challenge (fromFinish) or a running one (the pause menu).
    void RestartGameMode(bool fromFinish);
    void QuitToFreeRoam();
    void BackToFreeRoam();
    void ResetGameModeData();
    // The driven car's damaged meshes written to its files.
    void SaveMeshDamage();
    // The free-roam controller's challenge side, or null (no free roam, or a controller without one).
    IFreeRoamChallenges* freeRoamChallenges() const;

    // The commands of the game HUD's buttons.
    void EnterChalenge();
    void CloseChalenge();
    void EnterInviteChallenge();
    void CloseInviteChallenge();
    void RepostionVehicle();
    void RestartAtCheckPont();
    void CloseRestartAtCheckPoint();
    void NitroBoost();
    void RestuckVehicle();
    // The HUD's damage widget, the body and the wheels as new.
    void RepairCurrentVehicle();
    void RepairCurrentVehicleAds();
    void RepairCurrentVehicleAdsFix();
    void RepairCurrentVehicleAdsFixMoney();
    void CloseVehicleFix();
    void Tutorial();
    void ClaimTutorial();

    bool IsInDock() const;
    bool IsInHomeScene() const;
    bool IsInGameMode() const;
    void SetVehicleStuntDectectData(engine::GameObject& vehicle);
    void SetRenderScale(float scale);
    void ToggleSRPBatcher(bool enabled);
    engine::CameraNoise* CurretVcamFreeLookTopRig() const;
    engine::CameraNoise* CurretVcamFreeLookMiddelRig() const;
    engine::CameraNoise* CurretVcamFreeLookBottomRig() const;

    // Developer entry points without a caller in the game.
    // Arguments "-name:value": "-loadlevel:<scene>" and "-benchmarkFlythrough" load a scene in the build.
    static void CmdArgs(const std::vector<std::string>& args);
    void RestartScene();
    void SwitchGameStatus(int status);
    int gameStatus() const { return gameStatus_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine LoadSceneInternal(std::string scenePath, std::function<void()> onDoneLoad);
    engine::Routine IDelay2(float timeDelay1, float timeDelay2, std::function<void()> onWaitDone1,
                            std::function<void()> onWaitDone2, bool ignoreTimeScale);
    engine::Routine IWait();
    engine::Routine LoadingToGame();
    engine::Routine IChoseGameMode();
    engine::Routine IStartTutorialHuntingMode();
    engine::Routine LoadingToGameMode(std::string sceneName);
    engine::Routine LoadingToHome(bool init, bool initToCustomize);
    engine::Routine IDelayLoad(bool fromFinish);
    engine::Routine IWaitDDD();
    engine::Routine IWait2();
    // The level record starts: the pass entry queued with its prize.
    void QueuePassEntry();
    // Back in free roam with the challenge refused (no level records for its mode).
    void RefuseChallenge();

    // Restores normal time before a transition.
    static void ResetTimeScale();
    void StackCameras();
    engine::CameraNoise* RigNoise(int rig) const;

    engine::Subscription sceneLoaded_;
    engine::Subscription activeSceneChanged_;
    int gameStatus_ = 0;
};

}  // namespace QuavGame::Ultilities
