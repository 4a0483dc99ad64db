#include "gameplay/car_damage/car_repair.h"

#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/damage/vehicle_damage.h"
#include "gameplay/links/gui_manager_link.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_damage.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

void RepairCurrentVehicle() {
    if (ICanvasGame* hud = GameHud())
        if (DamageIndicator* widget = hud->damageWidget()) widget->ResetVisual();
    if (VehicleDamage* body = DataManager::Instance()->currentVehicleDamage.get()) body->Repair();
    if (engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle())
        if (auto* wheels = car->GetComponent<engine::vehicle::CarDamage>()) wheels->RepairWHeel();
}

}  // namespace QuavGame::Ultilities
