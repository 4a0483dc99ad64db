#include "app/car_watcher.h"

#include "app/session_log.h"
#include "gameplay/flow/level_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace app {

CarWatcher* CarWatcher::Create() {
    engine::GameObject* object = engine::GameObject::Create("CarWatcher");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<CarWatcher>();
}

void CarWatcher::Update() {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (!car || car == seen_.get()) return;
    seen_ = car;
    const engine::Vector3 at = car->transform().position();
    auto metres = [](float v) { return engine::text::Format(v, "0.0"); };
    SessionLog::Line("car " + QuavGame::Ultilities::LevelManager::Instance()->currentVehicleAddresLabel + " at (" +
                     metres(at.x) + ", " + metres(at.y) + ", " + metres(at.z) + ")" +
                     (car->engineRunning ? ", engine running" : ", engine off"));
}

}  // namespace app
