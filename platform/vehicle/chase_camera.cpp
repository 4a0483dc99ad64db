#include "platform/vehicle/chase_camera.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace engine::vehicle {

void ChaseCamera::OnEnable() { VehicleManager::Get().SetPlayerCamera(this); }

void ChaseCamera::OnDisable() {
    if (Engine* engine = Engine::Current())
        if (auto* manager = engine->FindService<VehicleManager>(); manager && manager->activePlayerCamera() == this)
            manager->SetPlayerCamera(nullptr);
}

CarController* ChaseCamera::followedCar() const {
    if (CarController* car = target.get()) return car;
    return VehicleManager::Get().activePlayerVehicle();
}

void ChaseCamera::SnapToTarget() {
    if (CarController* car = followedCar()) Place(*car, 1);
}

void ChaseCamera::LateUpdate() {
    CarController* car = followedCar();
    if (!car) return;
    Place(*car, 1 - std::exp(-followSharpness * Time::deltaTime()));
    if (Ref<CarController> alive(car); alive) chaseUpdated.Invoke(*this, *car);
}

void ChaseCamera::Place(CarController& car, float blend) {
    const Transform& t = car.transform();
    // Behind the car along its heading, ignoring its pitch and roll.
    Vector3 back = -t.forward();
    back.y = 0;
    back = back.Normalized();
    if (back == Vector3::zero()) back = Vector3::back();
    const Vector3 wanted = t.position() + back * distance + Vector3::up() * height;
    Transform& self = transform();
    self.SetPosition(Vector3::Lerp(self.position(), wanted, blend));
    self.LookAt(t.position() + Vector3::up() * lookAtHeight);
}

}  // namespace engine::vehicle
