#pragma once
// Scenes for the vehicle tests: ground, ramps and the plain box car, stepped one physics step per frame.
#include <string>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/box_car.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/scripted_driver.h"
#include "tests/support/test_world.h"

namespace vehicle_test {

constexpr int kRoadLayer = 8;

class VehicleTest : public testing_support::TestWorld {
protected:
    static constexpr float kStep = 0.02f;

    VehicleTest() { engine::PhysicsLayers::Get().SetName(kRoadLayer, "Road"); }

    void Steps(int n) { Frames(n, kStep); }
    void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

    engine::BoxCollider* Slab(const std::string& name, engine::Vector3 centre, engine::Vector3 size, int layer = 0,
                              engine::Quaternion rotation = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPositionAndRotation(centre, rotation);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    engine::BoxCollider* Ground(int layer = 0) { return Slab("Ground", {0, -0.5f, 0}, {400, 1, 600}, layer); }

    engine::vehicle::CarController* Car(engine::Vector3 position = {}, engine::Quaternion rotation = {}) {
        engine::GameObject* go = engine::vehicle::BuildBoxCar({});
        go->transform().SetPositionAndRotation(position, rotation);
        auto* car = go->GetComponent<engine::vehicle::CarController>();
        car->StartEngine();
        return car;
    }
    // Drives the car by a script from now on.
    engine::vehicle::ScriptedDriver* Script(engine::vehicle::CarController& car, engine::vehicle::InputScript script) {
        auto* driver = car.gameObject().AddComponent<engine::vehicle::ScriptedDriver>();
        driver->script = std::move(script);
        return driver;
    }
    static engine::vehicle::DriverInputs Gas(float steer = 0) { return {1, 0, steer, 0, 0}; }
    static engine::vehicle::DriverInputs Brake() { return {0, 1, 0, 0, 0}; }
    static int GroundedWheels(const engine::vehicle::CarController& car) {
        int n = 0;
        for (const auto& wheel : car.wheels()) n += wheel->isGrounded ? 1 : 0;
        return n;
    }
};

}  // namespace vehicle_test
