#include "platform/vehicle/vehicle_manager.h"

#include <algorithm>

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/ui_pedal.h"

namespace engine::vehicle {

CarController* VehicleManager::activePlayerVehicle() const { return active_player_vehicle_.get(); }
ChaseCamera* VehicleManager::activePlayerCamera() const { return active_player_camera_.get(); }
void VehicleManager::SetPlayerCamera(ChaseCamera* camera) { active_player_camera_ = camera; }

void VehicleManager::RegisterPlayerVehicle(CarController& car, bool isControllable, bool isEngineRunning) {
    if (CarController* previous = active_player_vehicle_.get(); previous && previous != &car)
        previous->canControl = false;
    active_player_vehicle_ = &car;
    car.canControl = isControllable;
    if (isEngineRunning) {
        car.StartEngine();
    } else {
        car.KillEngine();
    }
}

void VehicleManager::DeregisterPlayerVehicle() {
    if (CarController* car = active_player_vehicle_.get()) car->canControl = false;
    active_player_vehicle_.reset();
}

void VehicleManager::AddPedal(UIPedal& pedal) {
    RemovePedal(pedal);
    pedals_.emplace_back(&pedal);
}

void VehicleManager::RemovePedal(const UIPedal& pedal) {
    std::erase_if(pedals_, [&](const Ref<UIPedal>& p) { return !p || p.get() == &pedal; });
}

UIPedal* VehicleManager::Pedal(PedalKind kind) const {
    for (const auto& ref : pedals_)
        if (UIPedal* pedal = ref.get(); pedal && pedal->kind == kind && pedal->isActiveAndEnabled()) return pedal;
    return nullptr;
}

}  // namespace engine::vehicle
