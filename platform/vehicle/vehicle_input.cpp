#include "platform/vehicle/vehicle_input.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/vehicle/ui_pedal.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/vehicle/vehicle_settings.h"

namespace engine::vehicle {

namespace {
float Held(KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b) ? 1.0f : 0.0f; }
float PedalInput(PedalKind kind) {
    UIPedal* pedal = VehicleManager::Get().Pedal(kind);
    return pedal ? pedal->input() : 0.0f;
}
}  // namespace

DriverInputs VehicleInput::Read() {
    DriverInputs in;
    if (VehicleSettings::Get().mobileControllerEnabled) {
        in.throttle = PedalInput(PedalKind::Gas);
        in.brake = PedalInput(PedalKind::Brake);
        in.steer = PedalInput(PedalKind::SteerRight) - PedalInput(PedalKind::SteerLeft);
        in.handbrake = PedalInput(PedalKind::Handbrake);
        in.nitro = PedalInput(PedalKind::Nitro);
        return in;
    }
    const float vertical = Input::GetAxis("Vertical");
    in.throttle = std::max(Held(KeyCode::W, KeyCode::UpArrow), std::clamp(vertical, 0.0f, 1.0f));
    in.brake = std::max(Held(KeyCode::S, KeyCode::DownArrow), std::clamp(-vertical, 0.0f, 1.0f));
    in.steer = std::clamp(Input::GetAxis("Horizontal") + Held(KeyCode::D, KeyCode::RightArrow) -
                              Held(KeyCode::A, KeyCode::LeftArrow),
                          -1.0f, 1.0f);
    in.handbrake = Input::GetKey(KeyCode::Space) ? 1.0f : 0.0f;
    in.nitro = Input::GetKey(KeyCode::LeftShift) ? 1.0f : 0.0f;
    return in;
}

}  // namespace engine::vehicle
