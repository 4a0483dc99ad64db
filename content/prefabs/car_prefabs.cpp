// One prefab per car of the catalogue, registered under the car's asset label: the vehicle package's
// car on four wheels on the vehicles' layer, the procedural body shell (the first child, which carries
// the renderer), the camera settings, the stunt detector with its flip templates and marker objects,
// the driver, the brake lights, the damage rig and the look (body, tires, rims and tire smoke) that the
// garage customises, with the nitro flames a boost shows.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "content/prefabs/car_fittings.h"
#include "content/prefabs/car_damage_rig.h"
#include "content/content.h"
#include "content/prefabs/car_meshes.h"
#include "content/content.h"
#include "content/prefabs/prefabs.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "gameplay/vehicle/vehicle_upgrade.h"
#include "platform/core/assets.h"
#include "platform/core/data_table.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/box_car.h"

namespace content {

namespace {

using engine::Vector3;
namespace Q = QuavGame::Ultilities;

struct CarSpec {
    const char* label;
    Vector3 bodySize;
    float mass;
    float wheelBase;
    float trackWidth;
    float wheelRadius;
};

constexpr std::array<CarSpec, 9> kCars{{
    {"2018_Bmw_M5_Vehicle", {1.9f, 0.8f, 4.9f}, 1300, 2.9f, 1.6f, 0.34f},
    {"Falcon_Rally_Vehicle", {1.8f, 0.8f, 4.3f}, 1250, 2.6f, 1.6f, 0.36f},
    {"Nebula_GT_Vehicle", {1.9f, 0.7f, 4.6f}, 1350, 2.8f, 1.65f, 0.34f},
    {"Thunder_Hauler_Vehicle", {2.1f, 1.1f, 5.4f}, 2100, 3.3f, 1.8f, 0.42f},
    {"Comet_Sprint_Vehicle", {1.7f, 0.75f, 3.9f}, 1050, 2.45f, 1.5f, 0.32f},
    {"Aurora_Cruiser_Vehicle", {1.85f, 0.85f, 4.8f}, 1400, 2.85f, 1.6f, 0.34f},
    {"Titan_Roadster_Vehicle", {1.85f, 0.65f, 4.4f}, 1250, 2.7f, 1.6f, 0.34f},
    {"Viper_Storm_Vehicle", {1.95f, 0.65f, 4.6f}, 1300, 2.75f, 1.65f, 0.35f},
    {"Raven_Drift_Vehicle", {1.8f, 0.7f, 4.4f}, 1200, 2.65f, 1.6f, 0.34f},
}};

constexpr int kBodySegments = 24;
constexpr float kBodyClearance = 0.45f;

// Flips on the three axes of the car, both ways round; a full turn of any counts twice.
std::vector<Q::Stunt> FlipTemplates() {
    struct Template {
        const char* name;
        Vector3 axis;
    };
    constexpr std::array<Template, 6> kTemplates{{{"FRONT FLIP", {1, 0, 0}},
                                                  {"BACK FLIP", {-1, 0, 0}},
                                                  {"SPIN", {0, 1, 0}},
                                                  {"SPIN", {0, -1, 0}},
                                                  {"BARREL ROLL", {0, 0, 1}},
                                                  {"BARREL ROLL", {0, 0, -1}}}};
    std::vector<Q::Stunt> stunts;
    for (const Template& t : kTemplates) {
        Q::Stunt stunt;
        stunt.name = t.name;
        stunt.rotationAxis = t.axis;
        stunt.precision = 0.8f;
        stunt.angleThreshold = 180;
        stunts.push_back(stunt);
    }
    return stunts;
}

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const Vector3& localPosition) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent.transform());
    child->transform().SetLocalPosition(localPosition);
    return child;
}

void AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

engine::ParticleSystem* Effect(engine::GameObject& parent, const std::string& name, const Vector3& at, bool loop) {
    auto* effect = Child(parent, name, at)->AddComponent<engine::ParticleSystem>();
    effect->loop = loop;
    return effect;
}

// Meshes are shared by every copy of a car; the damage code edits its own copies.
struct CarMeshes {
    std::shared_ptr<engine::Mesh> body;
    std::shared_ptr<engine::Mesh> wheel;
};

const CarMeshes& MeshesOf(const CarSpec& spec) {
    static std::map<std::string, CarMeshes> cache;
    auto it = cache.find(spec.label);
    if (it == cache.end())
        it = cache.emplace(spec.label, CarMeshes{MakeCarBodyMesh(spec.bodySize, kBodySegments),
                                                 MakeWheelMesh(spec.wheelRadius, 0.25f, 16)})
                 .first;
    return it->second;
}

engine::GameObject* BuildCar(const CarSpec& spec, engine::Transform* parent) {
    engine::vehicle::BoxCarSettings chassis;
    chassis.name = spec.label;
    chassis.layer = kVehicleLayer;
    chassis.bodySize = spec.bodySize;
    chassis.bodyClearance = kBodyClearance;
    chassis.mass = spec.mass;
    chassis.wheelBase = spec.wheelBase;
    chassis.trackWidth = spec.trackWidth;
    chassis.wheelRadius = spec.wheelRadius;
    engine::GameObject* root = engine::vehicle::BuildBoxCar(chassis, parent);
    const CarMeshes& meshes = MeshesOf(spec);

    engine::GameObject* body = Child(*root, "Body", {0, kBodyClearance, 0});
    AddMesh(*body, meshes.body, Paint("CarPaint", {0.8f, 0.1f, 0.08f, 1}));
    body->transform().SetAsFirstSibling();
    const auto tyre = Paint("Tyre", {0.08f, 0.08f, 0.09f, 1});
    // The look: the body's colour and skin, each wheel's tire, and a rim inside each wheel.
    auto* look = root->AddComponent<Q::VehicleUpgrade>();
    look->bodyMats.emplace_back(body->GetComponent<engine::MeshRenderer>());
    for (const char* wheel : {"WheelFLModel", "WheelFRModel", "WheelRLModel", "WheelRRModel"}) {
        engine::Transform* model = root->transform().Find(wheel);
        if (!model) continue;
        AddMesh(model->gameObject(), meshes.wheel, tyre);
        look->tireMats.emplace_back(model->gameObject().GetComponent<engine::MeshRenderer>());
        engine::GameObject* rim = Child(model->gameObject(), "Rim", {});
        rim->AddComponent<engine::MeshFilter>();
        rim->AddComponent<engine::MeshRenderer>();
        look->rimMeshs.emplace_back(rim);
    }

    root->AddComponent<Q::VehicleCameraSetting>();
    auto* stunts = root->AddComponent<Q::VehicleStuntDetect>();
    stunts->flipPower = {0, 0, 9};
    stunts->rotationCorrection = {0, 0, 6};
    stunts->diveFactor = 1.5f;
    stunts->driftConnectDelay = 15;
    stunts->Stunts = FlipTemplates();
    const float length = spec.bodySize.z;
    stunts->headLookAt = &Child(*root, "HeadLookAt", {0, 1.2f, length})->transform();
    stunts->fowardTarget = &Child(*root, "FowardTarget", {0, 1.2f, length * 2})->transform();
    stunts->backTarget = &Child(*root, "BackTarget", {0, 1.2f, -length * 2})->transform();
    stunts->forceCamPos = &Child(*root, "ForceCamPos", {0, 2.5f, -length - 3})->transform();
    stunts->worldUp = &Child(*root, "WorldUp", {})->transform();
    stunts->hardShadowObject = Child(*root, "HardShadow", {0, 0.02f, 0});
    engine::GameObject* arrow = Child(*root, "Arrow", {0, spec.bodySize.y + kBodyClearance + 1, 0});
    arrow->SetActive(false);
    stunts->arrow = &arrow->transform();
    engine::GameObject* fire = Child(*root, "FireDamage", {0, kBodyClearance + spec.bodySize.y, length * 0.35f});
    fire->AddComponent<engine::ParticleSystem>();
    fire->SetActive(false);
    stunts->firerDamage = fire;
    AddCarDamage(*root, *body, *fire, {spec.bodySize, kBodyClearance});
    stunts->windParticleSystem = Effect(*root, "Wind", {0, 1, length * 0.6f}, true);
    stunts->windParticleSystemMax = Effect(*root, "WindMax", {0, 1, length * 0.6f}, true);
    const float rear = -spec.wheelBase / 2, side = spec.trackWidth / 2;
    look->smokeParticle = Effect(*root, "TireSmoke", {0, 0.1f, rear}, true);
    stunts->driftsSmokePar = {Effect(*root, "DriftSmokeLeft", {-side, 0.1f, rear}, false),
                              Effect(*root, "DriftSmokeRight", {side, 0.1f, rear}, false)};
    AddDriver(*root, spec.bodySize, kBodyClearance);
    AddTailLights(*root, spec.bodySize, kBodyClearance);
    for (engine::GameObject* flame : AddNitroFlames(*root, spec.bodySize, kBodyClearance)) look->nitros.emplace_back(flame);
    return root;
}

}  // namespace

void CheckCarPrefabs(const QuavGame::Ultilities::VehicleCatalogueData& catalogue) {
    for (const auto& car : catalogue.vehicleData->vehicleDatas) {
        const bool made = std::any_of(kCars.begin(), kCars.end(),
                                      [&](const CarSpec& spec) { return car.vehicleAddressLabel == spec.label; });
        if (!made)
            throw engine::TableError("vehicle_data.json", car.vehicleAddressLabel, "has no car prefab");
    }
}

void RegisterCarPrefabs() {
    for (const CarSpec& spec : kCars)
        engine::Prefabs::Register(spec.label, [spec](engine::Transform* parent) { return BuildCar(spec, parent); });
}

}  // namespace content
