#include "platform/vehicle/car_damage.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/owner_bound.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_wheel.h"
#include "platform/vehicle/wheel_model_copy.h"

namespace engine::vehicle {

namespace {

// Centre of everything the copy draws; its own position when it draws nothing.
Vector3 DrawnCentre(const GameObject& copy) {
    bool any = false;
    Bounds box;
    for (Renderer* renderer : copy.GetComponentsInChildren<Renderer>(true)) {
        if (!any) {
            box = renderer->bounds();
            any = true;
        } else {
            box.Encapsulate(renderer->bounds());
        }
    }
    return any ? box.center : copy.transform().position();
}

}  // namespace

void CarDamage::Awake() {
    if (!carController) carController = GetComponent<CarController>();
    if (wheels.empty() && carController) wheels = carController->wheels();
}

void CarDamage::DetachWheel(VehicleWheel* wheel, bool disableInit, std::function<void()> ondone) {
    if (!carController || !wheel || !wheel->gameObject().activeInHierarchy()) return;
    // Skipped when this component is destroyed while the wheel comes off.
    const OwnerBound<void()> done(*this, std::move(ondone));
    Detach(*wheel, disableInit);
    done();
}

void CarDamage::DetachWheel(VehicleWheel* wheel, bool disableInit, const Object& owner, std::function<void()> ondone) {
    DetachWheel(wheel, disableInit, [done = OwnerBound<void()>(owner, std::move(ondone))] { done(); });
}

void CarDamage::Detach(VehicleWheel& wheel, bool disableInit) {
    const Ref<CarDamage> self(this);
    const Ref<VehicleWheel> kept(&wheel);
    const Vector3 centre = wheel.center();
    wheel.gameObject().SetActive(false);

    Transform* model = wheel.wheelModel.get();
    GameObject* copy = model ? CopyWheelModel(*model) : GameObject::Create(wheel.gameObject().name() + "(Clone)");
    if (!model) copy->transform().SetPositionAndRotation(centre, wheel.transform().rotation());
    const Ref<GameObject> copy_alive(copy);
    clones_.emplace_back(copy);
    wheelCloneCreated.Invoke(wheel, *copy);
    if (!self || !kept || !copy_alive) return;

    copy->SetActive(true);
    copy->AddComponent<Rigidbody>()->SetMass(wheel.mass);
    GameObject* holder = GameObject::Create("Mesh Collider", &copy->transform());
    holder->transform().SetPosition(DrawnCentre(*copy));
    if (std::shared_ptr<Mesh> mesh = LargestMesh(*copy)) {
        auto* collider = holder->AddComponent<MeshCollider>();
        collider->SetConvex(true);
        collider->SetSharedMesh(std::move(mesh));
    } else {
        // A model without a mesh still rolls as a ball of the tyre's size.
        const Vector3 scale = holder->transform().lossyScale();
        const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z), 1e-4f});
        holder->AddComponent<SphereCollider>()->SetRadius(wheel.effectiveRadius() / largest);
    }
    if (disableInit) copy->SetActive(false);
    if (carController) carController->stabilityControlBroken = true;
}

void CarDamage::RepairWHeel() {
    const Ref<CarDamage> self(this);
    for (auto& clone : clones_)
        if (GameObject* copy = clone.get()) Destroy(copy);
    clones_.clear();
    const std::vector<Ref<VehicleWheel>> list = wheels;
    for (const auto& ref : list) {
        VehicleWheel* wheel = ref.get();
        if (!wheel) continue;
        wheelRepaired.Invoke(*wheel);
        if (!self) return;
        if (!ref) continue;
        if (!wheel->gameObject().activeSelf()) wheel->gameObject().SetActive(true);
        if (carController) carController->stabilityControlBroken = false;
        wheel->Inflate();
    }
}

std::vector<GameObject*> CarDamage::wheelClones() const {
    std::vector<GameObject*> out;
    for (const auto& clone : clones_)
        if (GameObject* copy = clone.get()) out.push_back(copy);
    return out;
}

}  // namespace engine::vehicle
