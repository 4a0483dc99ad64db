#include "platform/vehicle/ui_pedal.h"

#include "platform/vehicle/vehicle_manager.h"

namespace engine::vehicle {

void UIPedal::OnEnable() { VehicleManager::Get().AddPedal(*this); }

void UIPedal::OnDisable() {
    // A finger lifted while the control was hidden never reaches it: a hidden pedal lets go.
    pressing = false;
    if (Engine* engine = Engine::Current())
        if (auto* manager = engine->FindService<VehicleManager>()) manager->RemovePedal(*this);
}

}  // namespace engine::vehicle
