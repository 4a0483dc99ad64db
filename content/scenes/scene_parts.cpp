#include "content/scenes/scenes.h"

#include <cmath>

#include "content/content.h"
#include "platform/math/math_constants.h"

#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/money.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/world/camera_brain.h"
#include "platform/world/nav_mesh_area.h"

namespace content {

engine::GameObject* MainCamera(float fieldOfView) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->SetFieldOfView(fieldOfView);
    camera->AddComponent<engine::CameraBrain>()->blendTime = 0.5f;
    return camera;
}

engine::BoxCollider* Slab(const std::string& name, const engine::Vector3& centre, const engine::Vector3& size,
                          int layer, const engine::Quaternion& rotation) {
    engine::GameObject* slab = engine::GameObject::Create(name);
    slab->SetLayer(layer);
    slab->transform().SetPositionAndRotation(centre, rotation);
    auto* box = slab->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

void Paint(engine::BoxCollider& slab, const engine::Color& color) {
    engine::GameObject& object = slab.gameObject();
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MakeBoxMesh(slab.size()));
    auto material = std::make_shared<engine::Material>(object.name());
    material->SetColor(color);
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

void Sun() {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform().SetRotation(engine::Quaternion::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>()->color = engine::Color(1, 0.96f, 0.88f, 1);
}

engine::BoxCollider* TriggerBox(const std::string& name, const std::string& tag, const engine::Vector3& centre,
                                const engine::Vector3& size) {
    engine::BoxCollider* box = Slab(name, centre, size, 0);
    box->gameObject().SetTag(tag);
    box->SetIsTrigger(true);
    return box;
}

engine::BoxCollider* Slope(const std::string& name, const engine::Vector3& from, const engine::Vector3& to, float width,
                           int layer) {
    constexpr float kThickness = 1;
    const engine::Vector3 along = to - from;
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(along);
    const engine::Vector3 centre = (from + to) * 0.5f - rotation * engine::Vector3{0, kThickness / 2, 0};
    return Slab(name, centre, {width, kThickness, along.Magnitude()}, layer, rotation);
}

engine::GameObject* MoneyPickup(const std::string& name, const engine::Vector3& centre) {
    engine::BoxCollider* box = TriggerBox(name, "Money", centre, {4, 2, 1});
    engine::GameObject& pickup = box->gameObject();
    auto* money = pickup.AddComponent<QuavGame::Ultilities::Money>();
    money->boxCollider = box;
    money->allParticles = engine::GameObject::Create("Visuals", &pickup.transform());
    return &pickup;
}

void WalkableTop(const engine::BoxCollider& slab) {
    const engine::Vector3 half = slab.size() * 0.5f;
    auto* ground = slab.gameObject().AddComponent<engine::NavMeshArea>();
    ground->SetTriangles({{-half.x, half.y, -half.z}, {half.x, half.y, -half.z}, {half.x, half.y, half.z}, {-half.x, half.y, half.z}},
                         {0, 2, 1, 0, 3, 2});
}

void Ramp(const std::string& name, float x, float start, float length, float angle, float width, float base) {
    const float a = angle * engine::kDeg2Rad;
    Paint(*Slope(name, {x, base, start}, {x, base + std::sin(a) * length, start + std::cos(a) * length}, width),
          {0.85f, 0.45f, 0.1f, 1});
}

void SoundService(const Tables& tables) {
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<QuavGame::Ultilities::SoundManager>();
    tables.sound.ApplyTo(*sound);
}

void VehicleCatalogue(const Tables& tables) {
    auto* catalogue = engine::GameObject::Create("VehicleData")->AddComponent<QuavGame::Ultilities::DataManager>();
    tables.catalogue.ApplyTo(*catalogue);
}

}  // namespace content
