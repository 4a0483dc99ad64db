#pragma once
// Puts the player's car into the current scene: loads its template by asset label, places it for the
// scene (garage, free roam or level), spawns it through the vehicle package as the player's car and
// wires it to the rest of the game. The label of the car spawned last prefixes every per-car key.
//
// Only the latest spawn request spawns: an earlier load that completes later releases its template.
// A car whose template fails to load is replaced once by the default car; when that fails too the
// player is returned to the home scene (or, already there, left without a car).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "gameplay/types/game_enums.h"
#include "platform/core/assets.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace QuavGame::Ultilities {

class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.LevelManager";
    // The garage car stands this share of its height above its spot.
    static constexpr float kGarageHeightDivisor = 1.25f;

    std::string currentVehicleAddresLabel;
    // Rendered height of the last car template's first child.
    float vehicleHeight = 0;
    std::vector<engine::Ref<engine::GameObject>> wheelsDetached;
    engine::AssetHandle opHandle;

    // The current car of the catalogue (in the home scene the one announced for unlock, if any).
    void SpawnVehicle(GUITEMPLATE guiTemplate, engine::Transform* parent);
    void SpawnVehicle(GUITEMPLATE guiTemplate, const std::string& vehicleName, engine::Transform* parent);
    // Releases the car template and destroys the player's car, when there is one.
    void ClearSpawnVehicle();
    void AddWheelClones(engine::GameObject& clone);
    void DestroyWheelClones();

private:
    struct Placement {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Transform* parent = nullptr;
    };

    engine::Routine ISpawn(GUITEMPLATE guiTemplate, std::string vehicleName, engine::Ref<engine::Transform> parent,
                           int request, bool isFallback);
    // Where the car goes in this scene; none (with an error) when the scene's spot is missing.
    std::optional<Placement> Place(GUITEMPLATE guiTemplate, engine::Transform* parent, float homeHeight) const;
    void Wire(GUITEMPLATE guiTemplate, engine::GameObject& car, float width);

    int latestRequest_ = 0;
};

}  // namespace QuavGame::Ultilities
