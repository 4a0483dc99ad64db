#pragma once
// The controller of a challenge level scene: the car's spawn point, the level's cameras hooked to the
// spawned car, and what the level does when it starts.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine {
class FreeLookCamera;
class GameObject;
namespace vehicle {
class ChaseCamera;
}
}  // namespace engine

namespace QuavGame::Ultilities {

class GameModeBase : public engine::Behaviour {
public:
    bool isInGameMode = false;
    engine::Ref<engine::GameObject> spawnPoint;
    float gameModeHeath = 100;
    engine::Ref<engine::vehicle::ChaseCamera> vehicleCamera;
    engine::Ref<engine::FreeLookCamera> freeLookRig;

    // After the game canvas has opened.
    virtual void StartGameMode() {}
    // Right after the car has spawned in the level.
    virtual void Init();
    virtual void CustomFucn() {}
};

}  // namespace QuavGame::Ultilities
