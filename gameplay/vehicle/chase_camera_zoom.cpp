#include "gameplay/vehicle/chase_camera_zoom.h"

#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/chase_camera.h"

namespace QuavGame::Ultilities {

void ChaseCameraZoom::OnEnable() {
    if (auto* camera = GetComponent<engine::vehicle::ChaseCamera>())
        chase_ = camera->chaseUpdated.Scoped(
            [this](engine::vehicle::ChaseCamera&, engine::vehicle::CarController& car) { OnChase(car); });
}

void ChaseCameraZoom::OnDisable() { chase_.Reset(); }

void ChaseCameraZoom::OnChase(engine::vehicle::CarController& car) {
    auto* stunts = car.GetComponent<VehicleStuntDetect>();
    if (!stunts) return;
    if (stunts->isNitro) {
        zoomedOut = true;
        zoomedIn = false;
        return;
    }
    const engine::Camera* main = engine::Camera::main();
    const float view = main ? main->fieldOfView() : 0.0f;
    auto* setting = car.GetComponent<VehicleCameraSetting>();
    const bool grounded = stunts->isAllWheelGrounded();
    if (car.speed > kZoomSpeed && grounded && view == 40 && !zoomedOut) {
        if (setting) setting->ShowZoomInEffect();
        zoomedOut = true;
        zoomedIn = false;
    } else if ((car.speed < kZoomSpeed || !grounded) && view == 50 && !zoomedIn) {
        if (setting) setting->ShowZoomOutEffect();
        zoomedOut = false;
        zoomedIn = true;
    }
}

}  // namespace QuavGame::Ultilities
