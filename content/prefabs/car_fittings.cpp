#include "content/prefabs/car_fittings.h"

#include <memory>
#include <string>

#include "content/prefabs/car_meshes.h"
#include "gameplay/props/tail_light.h"
#include "gameplay/rig/driver_rigging.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::Vector3;

// The driver sits still: one pose.
std::shared_ptr<const engine::AnimatorController> SeatedController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->states.push_back({"Seated", std::nullopt});
        return made;
    }();
    return controller;
}

// One material for every brake light of every car, as a material asset is.
const std::shared_ptr<engine::Material>& TailLightMaterial() {
    static const auto material = std::make_shared<engine::Material>("TailLight");
    return material;
}

// A flame is a short glowing block of exhaust: one mesh and one material for every car.
constexpr Vector3 kFlameSize{0.14f, 0.14f, 0.55f};

const std::shared_ptr<engine::Mesh>& FlameMesh() {
    static const auto mesh = MakeBoxMesh("NitroFlame", kFlameSize, 1);
    return mesh;
}

const std::shared_ptr<engine::Material>& FlameMaterial() {
    static const auto material = [] {
        auto made = std::make_shared<engine::Material>("NitroFlame");
        made->SetColor({0.35f, 0.6f, 1, 1});
        return made;
    }();
    return material;
}

}  // namespace

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const Vector3& localPosition) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent.transform());
    child->transform().SetLocalPosition(localPosition);
    return child;
}

void AddDriver(engine::GameObject& car, const Vector3& bodySize, float clearance) {
    engine::GameObject* driver = Child(car, "Driver", {-bodySize.x * 0.2f, clearance + 0.1f, 0});
    driver->AddComponent<engine::Animator>()->SetController(SeatedController());
    auto* figure = driver->AddComponent<engine::SkinnedMeshRenderer>();
    figure->SetEnabled(false);  // drawn once the rig has posed it
    auto* rig = driver->AddComponent<Q::DriverRigging>();
    rig->skinnedMeshRenderer = figure;
    // The foot targets sit around a point on the pedals, in front of the seat.
    engine::GameObject* pedals = Child(*driver, "Pedals", {0, 0.05f, bodySize.z * 0.22f});
    rig->IKSettings.IKPoints.rightFoot = &Child(*pedals, "RightFootTarget", {})->transform();
    rig->IKSettings.IKPoints.leftFoot = &Child(*pedals, "LeftFootTarget", {})->transform();
    rig->IKSettings.FootRoll = {-3, 1, 0};
    rig->PlaceFootTargets();
}

void AddTailLights(engine::GameObject& car, const Vector3& bodySize, float clearance) {
    const float back = -bodySize.z / 2, height = clearance + bodySize.y * 0.5f, side = bodySize.x * 0.4f;
    for (const auto& [name, x] : {std::pair{"TailLightLeft", -side}, std::pair{"TailLightRight", side}}) {
        engine::GameObject* light = Child(car, name, {x, height, back});
        light->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(TailLightMaterial());
        light->AddComponent<Q::TailLight>();
    }
}

std::vector<engine::GameObject*> AddNitroFlames(engine::GameObject& car, const Vector3& bodySize, float clearance) {
    // Behind the rear bumper, low down where the exhausts end; the mesh's origin is its underside.
    const float back = -bodySize.z / 2 - kFlameSize.z / 2, height = clearance + 0.05f, side = bodySize.x * 0.25f;
    std::vector<engine::GameObject*> flames;
    for (const auto& [name, x] : {std::pair{"NitroFlameLeft", -side}, std::pair{"NitroFlameRight", side}}) {
        engine::GameObject* flame = Child(car, name, {x, height, back});
        flame->AddComponent<engine::MeshFilter>()->SetSharedMesh(FlameMesh());
        flame->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(FlameMaterial());
        flame->SetActive(false);
        flames.push_back(flame);
    }
    return flames;
}

}  // namespace content
