#pragma once
// The controller of the free-roam scene "Dock", as far as the car and its spawning need it: the spawn
// point, the free-roam camera rig, the respawn behind the loading background, the climb checkpoint
// state the car reads and the announcement of a car unlocked by distance.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class FreeLookCamera;
class GameObject;
}  // namespace engine

namespace QuavGame::Ultilities {

class GameSceneData : public engine::Behaviour {
public:
    engine::Ref<engine::FreeLookCamera> freeLookRig;
    // Parent of the climb checkpoint groups.
    engine::Ref<engine::GameObject> checkpoints;
    engine::Ref<engine::GameObject> spawnPoint;
    bool isShowingRestartCheckPoint = false;
    // An out-of-bounds respawn is in progress.
    bool canCheckGround = false;
    bool isShowingUnlockPopup = false;
    int currentCheckPointIndex = 0;
    engine::Ref<engine::GameObject> firstCheckPointPos;
    bool isRepostioning = false;

    // The free-look rig follows and looks at the player's car and becomes its camera settings' rig.
    void SetVehicleCamera();
    // In every checkpoint group only the first checkpoint is active.
    void ResetCheckPoints();
    // Puts the car back on the spawn point behind the loading background; ignored while one runs.
    void RePostionVehicleToRandomSpawnPos(std::function<void()> onDone, bool dontWait);
    // Announces the next car unlocked by distance and advances the stored unlock index.
    void ShowVehicleUnlockPopup();

    void Start() override;

private:
    engine::Routine IRepostion(std::function<void()> onDone, bool dontWait);
};

}  // namespace QuavGame::Ultilities
