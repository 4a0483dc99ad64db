#include "platform/vehicle/box_car.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_damage.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace engine::vehicle {

GameObject* BuildBoxCar(const BoxCarSettings& settings, Transform* parent) {
    ConstructionScope scope;
    GameObject* root = GameObject::Create(settings.name, parent);
    root->SetLayer(settings.layer);
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(settings.mass);
    body->SetDrag(0.05f);
    body->SetAngularDrag(0.5f);
    body->SetCenterOfMass({0, settings.centreOfMassHeight, 0});
    auto* box = root->AddComponent<BoxCollider>();
    box->SetSize(settings.bodySize);
    box->SetCenter({0, settings.bodyClearance + settings.bodySize.y * 0.5f, 0});

    // The top of each wheel's travel, so that at full extension the tyre just reaches the ground.
    const float top = settings.suspensionDistance + settings.wheelRadius;
    struct Corner {
        const char* name;
        WheelPosition position;
        float x, z;
    };
    const float x = settings.trackWidth * 0.5f, z = settings.wheelBase * 0.5f;
    const Corner corners[] = {{"WheelFL", WheelPosition::FrontLeft, -x, z},
                              {"WheelFR", WheelPosition::FrontRight, x, z},
                              {"WheelRL", WheelPosition::RearLeft, -x, -z},
                              {"WheelRR", WheelPosition::RearRight, x, -z}};
    for (const Corner& c : corners) {
        GameObject* holder = GameObject::Create(c.name, &root->transform());
        holder->SetLayer(settings.layer);
        holder->transform().SetLocalPosition({c.x, top, c.z});
        GameObject* model = GameObject::Create(std::string(c.name) + "Model", &root->transform());
        model->transform().SetLocalPosition({c.x, settings.wheelRadius, c.z});
        auto* wheel = holder->AddComponent<VehicleWheel>();
        wheel->wheelPosition = c.position;
        wheel->radius = settings.wheelRadius;
        wheel->suspensionDistance = settings.suspensionDistance;
        const bool front = c.z > 0;
        wheel->canSteer = front;
        wheel->canPower = !front;
        wheel->canHandbrake = !front;
        wheel->wheelModel = &model->transform();
    }
    root->AddComponent<CarController>();
    root->AddComponent<CarDamage>();
    return root;
}

}  // namespace engine::vehicle
