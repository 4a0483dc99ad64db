#include "platform/vehicle/vehicle_spawner.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace engine::vehicle {

CarController* VehicleSpawner::Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                     Transform* parent, bool registerAsPlayerVehicle, bool isControllable,
                                     bool isEngineRunning) {
    GameObject* root = Instantiate(prefab, position, rotation, parent);
    if (!root) return nullptr;
    auto* car = root->GetComponent<CarController>();
    if (!car) {
        Log::Error("VehicleSpawner: prefab '" + prefab.name() + "' has no CarController on its root");
        Destroy(root);
        return nullptr;
    }
    if (registerAsPlayerVehicle) {
        VehicleManager::Get().RegisterPlayerVehicle(*car, isControllable, isEngineRunning);
    } else {
        car->canControl = isControllable;
        if (isEngineRunning) {
            car->StartEngine();
        } else {
            car->KillEngine();
        }
    }
    return car;
}

}  // namespace engine::vehicle
