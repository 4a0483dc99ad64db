#include "gameplay/props/speed_info.h"

#include <algorithm>

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

float SpeedInfo::RpmFill(const engine::vehicle::CarController& car) {
    const float range = car.gearShiftUpRPM - car.gearShiftDownRPM;
    if (range == 0) return 0;
    return std::clamp((car.engineRPM - car.gearShiftDownRPM) / range, 0.0f, 1.0f);
}

std::string SpeedInfo::GearText(const engine::vehicle::CarController& car) {
    if (car.gear != 0) return std::to_string(car.gear);
    return car.direction >= 1 ? "N" : "R";
}

void SpeedInfo::Update() {
    const engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (!car) return;
    if (engine::Image* bar = fillRpm.get()) {
        const float fill = RpmFill(*car);
        bar->SetFillAmount(fill);
        bar->SetColor({1 - fill, fill, 0, 1});
    }
    if (engine::Text* speed = textSpeed.get()) speed->SetText(std::to_string(static_cast<int>(car->speed)));
    if (engine::Text* gear = textGear.get()) gear->SetText(GearText(*car));
}

}  // namespace QuavGame::Ultilities
