#pragma once
// The controller of the free-roam scene "Dock": it places the four challenge zones at random points,
// offers a random challenge by a timed invitation, runs the hunting challenge in the scene (timer,
// target spawning, end), shows the climb progress, keeps the minimap marker on the car, hands the car
// to the traffic and the free-look camera, moves the car back to the spawn point or a climb checkpoint
// behind the loading background, and announces the next car unlocked by distance.
#include <functional>
#include <vector>

#include "gameplay/links/free_roam_link.h"
#include "gameplay/links/link_ref.h"
#include "gameplay/links/time_line_climb_link.h"
#include "gameplay/types/game_enums.h"
#include "platform/core/assets.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "platform/world/spline.h"

namespace engine {
class CanvasGroup;
class FreeLookCamera;
class GameObject;
namespace traffic {
class TrafficSystem;
}
}  // namespace engine

namespace QuavGame::Ultilities {

class LevelTrigger;

class GameSceneData : public engine::Behaviour, public IFreeRoamChallenges {
public:
    // Least time between two invitations: a stored time of 0, below 0 or not finite is replaced by it.
    static constexpr float kDefaultTimeShowPopUp = 60;
    static constexpr float kInviteCountDown = 10;
    // How far below the car's spot a target spawn looks for walkable ground, and how high above it the
    // target stands.
    static constexpr float kTargetGroundSearch = 5;
    static constexpr float kTargetLift = 0.95f;

    engine::Ref<engine::FreeLookCamera> freeLookRig;
    // The minimap panel shown with the free-roam HUD, and the minimap's canvas.
    engine::Ref<engine::CanvasGroup> miniMapGroup;
    engine::Ref<engine::CanvasGroup> canvasMiniGroup;
    // Parent of the climb checkpoint groups, one group per climb track.
    engine::Ref<engine::GameObject> checkpoints;
    engine::Ref<engine::GameObject> spawnPoint;
    // The climb track being played; set and cleared by the climb.
    engine::Ref<engine::Spline> spline;
    bool isShowingRestartCheckPoint = false;
    // An out-of-bounds respawn is in progress.
    bool canCheckGround = false;
    bool isShowingUnlockPopup = false;
    // The last hunting challenge ended in a win or a loss; cleared when the player leaves or restarts.
    bool isWinHuntingMode = false;
    bool isLoseHutingMode = false;
    // The hunting timer runs and targets spawn; set with the HUD's hunting UI.
    bool allowCountDownHuntingMode = false;
    int currentCheckPointIndex = 0;
    engine::Ref<engine::GameObject> firstCheckPointPos;
    engine::Ref<engine::GameObject> currentCheckPointSpawnPoint;
    // The minimap marker that follows the car.
    engine::Ref<engine::GameObject> currentPlayerTransform;
    engine::RoutineHandle inviteCour, unlockVehicleCour;
    bool isRepostioning = false;
    bool isShowingInvite = false;
    // The challenge zone being offered or entered.
    engine::Ref<LevelTrigger> currentLevelTrigger;
    // The intro of the climb track being played; set and cleared by the intro.
    LinkRef<ITimeLineClimb> currentTimeLineClimb;
    // The four challenge zones: jump, mega-ramp, hunting, highway.
    std::vector<engine::Ref<LevelTrigger>> allLevelTriggers;
    engine::Ref<engine::traffic::TrafficSystem> trafficGO;
    float navMeshRange = 10;
    float distanceBetweenObject = 5;
    int maxPinatasObjects = 6;
    int maxCactusObject = 2;
    // Candidate places of the challenge zones.
    std::vector<engine::Ref<engine::GameObject>> randomPoint;
    // The gift car templates of the climb prize (named by their car labels), in the order they are
    // given, and the prize when every gift car is owned.
    std::vector<engine::Prefab> vehicleGift;
    engine::Prefab powerBox;
    engine::Prefab pinata, cactus;
    std::vector<engine::Ref<engine::GameObject>> pintasGO, catusGO;
    engine::Vector3 lastPinatasObject, lastCactusObject;
    // Hunting time left, seconds of game time.
    float timeHuntingMode = 0;
    int megaRandom = 0, jumpRandom = 0, huntingRandom = 0, highwayRandom = 0;
    engine::SplineSample splineSample;
    // Mode of the last accepted invitation.
    GAMEMODE inviteGamemode = GAMEMODE::FreeRoam;

    // (Re)starts the invitation cycle.
    void InviteChallengeCheck();
    // While the invitation is shown: closes it and starts the cycle again.
    void StopInviteChallenge() override;
    void EnterInviteChallenge() override;
    void CloseInviteChallenge() override;
    // Places the four zones on four different random points.
    void SetRandomGameModePos() override;
    void EnterCurrentChallenge() override;
    void CloseCurrentChallenge() override;
    void ClearCurrentLevelTrigger() override { currentLevelTrigger.reset(); }
    // No auto-exit is ever started, so there is none to stop.
    void StopExist() override {}
    engine::Vector3 JumpPos() const;
    engine::Vector3 MegaPos() const;
    engine::Vector3 HuntingPos() const;

    void SetHuntingTime(float seconds) override { timeHuntingMode = seconds; }
    // Ends the hunting challenge: targets gone, back to free roam, the finish or the failed panel.
    void EndHuntingMode(bool win) override;
    bool HuntingModeEnded() const override { return isWinHuntingMode || isLoseHutingMode; }
    void ClearHuntingModeEnd() override { isWinHuntingMode = isLoseHutingMode = false; }
    void RemovePinatas(engine::GameObject& target) override;
    void RemoveCactus(engine::GameObject& target) override;

    // The free-look rig follows and looks at the player's car and becomes its camera settings' rig.
    void SetVehicleCamera();
    // The traffic drives around the player's car.
    void SetupTraffic();
    void InitTraffic();

    // The minimap panel takes touches when shown and fades in or out over 0.5 s of real time.
    void ShowMiniMap(bool show);
    void ShowMiniMapWithoutFade(bool show);
    void SetMiniMap(bool show);
    // The minimap panel exists and is fully opaque.
    bool IsDockGameUI() const;

    // In every checkpoint group only the first checkpoint is active.
    void ResetCheckPoints();
    // Puts the car back on the spawn point behind the loading background; ignored while one runs.
    void RePostionVehicleToRandomSpawnPos(std::function<void()> onDone, bool dontWait);
    // Puts the car back on the last climb checkpoint reached; ignored while a respawn runs.
    void RePostionVehicleToCheckPoint() override;

    // Announces the next car unlocked by distance and advances the stored unlock index.
    void ShowVehicleUnlockPopup();
    void CloseVehicleUnlockPopup() override;

    void Start() override;
    void Update() override;

private:
    // The stored time between invitations, repaired when it is not a positive number.
    static float TimeShowPopUp();
    engine::Routine IPopupInviteShow();
    void StopInviteCycle();
    LevelTrigger* Zone(int index) const;
    engine::Vector3 ZonePos(int index) const;
    void SpawnTarget(std::vector<engine::Ref<engine::GameObject>>& live, int max, engine::Vector3& last,
                     const engine::Prefab& prefab);
    void UpdateMiniMapMarker();
    void UpdateClimbProgress();
    // Hides the HUD, moves the car behind the loading background, and brings both back.
    engine::Routine IRepostion(std::function<void()> onDone, bool dontWait, bool toCheckPoint);
    engine::Routine IShowVehicleUnlock(int count);
};

}  // namespace QuavGame::Ultilities
