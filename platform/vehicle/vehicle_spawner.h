#pragma once
// Puts a car prefab into the scene through the vehicle package.
#include "platform/core/assets.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class Transform;
}

namespace engine::vehicle {

class CarController;

class VehicleSpawner {
public:
    // Builds the prefab at the world pose under `parent`, optionally as the player's car, with the
    // player's controls and its engine as asked. Null (with an error logged) when the prefab is unknown
    // or has no CarController on its root, which is then removed again.
    static CarController* Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent, bool registerAsPlayerVehicle, bool isControllable,
                                bool isEngineRunning);
};

}  // namespace engine::vehicle
