#pragma once
// The gameplay tests' world: the test world (with the foundation's state put back), the layer "Road",
// a test car prefab (the vehicle package's box car with a 1.5 m tall body renderer as first child,
// camera settings and a stunt detector with flip templates), the four test scenes of the build and
// helpers to put a player car and ramps into the current scene.
#include <cmath>
#include <string>

#include "gameplay/flow/game_manager.h"
#include "gameplay/links/home_scene_link.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/math/math_constants.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/box_car.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/scripted_driver.h"
#include "platform/vehicle/vehicle_manager.h"
#include "tests/gameplay/support/fake_ui.h"
#include "tests/support/foundation_state.h"
#include "tests/support/test_world.h"

namespace gameplay_test {

using engine::Quaternion;
using engine::Vector3;
using engine::vehicle::CarController;
using engine::vehicle::DriverInputs;
using engine::vehicle::InputScript;

inline constexpr int kRoadLayer = 8;
inline constexpr const char* kTestCar = "TestCar";
inline constexpr float kCarHeight = 1.5f;  // rendered height of the test car's body

// The home controller of the test "Home" scene: a spot at the origin, spawning the test car.
class FakeHome : public engine::Behaviour, public Q::IHomeSceneData {
public:
    engine::Ref<engine::Transform> spot;
    float range = 0;
    engine::Transform* vehicleSpawnPoint() const override { return spot.get(); }
    void VehicleSpawner() override {
        Q::LevelManager::Instance()->ClearSpawnVehicle();
        Q::LevelManager::Instance()->SpawnVehicle(Q::GUITEMPLATE::Home, kTestCar, nullptr);
    }
    void ShowGarageCamera(bool) override {}
    void CalculateFreeLookCameraRange(float value) override { range = value; }
};

class GameplayTest : public testing_support::TestWorld {
protected:
    static constexpr float kStep = 0.02f;

    GameplayTest() {
        engine::Random::SetGlobalSeed(7);
        engine::PhysicsLayers::Get().SetName(kRoadLayer, "Road");
        engine::Prefabs::Register(kTestCar, BuildTestCar);
        RegisterScenes();
    }

    void Steps(int n) { Frames(n, kStep); }
    void Seconds(float s) { Steps(static_cast<int>(std::lround(s / kStep))); }

    static Q::GameManager* Flow() {
        if (auto* live = engine::FindObjectOfType<Q::GameManager>()) return live;
        return engine::GameObject::Create("GameManager")->AddComponent<Q::GameManager>();
    }

    // Loads a test scene through the flow singleton's loader and lets it settle.
    void Load(const std::string& scene, std::function<void()> onDone = {}) {
        Q::GameManager::LoadScene(scene, std::move(onDone), engine::LoadSceneMode::Single);
        Steps(10);
    }

    static engine::GameObject* BuildTestCar(engine::Transform* parent) {
        engine::GameObject* root = engine::vehicle::BuildBoxCar({}, parent);
        engine::GameObject* body = engine::GameObject::Create("Body", &root->transform());
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices({{-0.9f, 0, -2.1f}, {0.9f, kCarHeight, 2.1f}, {0.9f, 0, -2.1f}});
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        body->AddComponent<engine::MeshRenderer>();
        body->transform().SetAsFirstSibling();
        root->AddComponent<Q::VehicleCameraSetting>();
        auto* stunts = root->AddComponent<Q::VehicleStuntDetect>();
        stunts->flipPower = {0, 0, 9};
        stunts->rotationCorrection = {0, 0, 6};
        stunts->driftConnectDelay = 15;
        stunts->worldUp = &engine::GameObject::Create("WorldUp", &root->transform())->transform();
        stunts->hardShadowObject = engine::GameObject::Create("HardShadow", &root->transform());
        for (auto [name, axis] : {std::pair{"FRONT FLIP", Vector3{1, 0, 0}}, std::pair{"BACK FLIP", Vector3{-1, 0, 0}},
                                  std::pair{"SPIN", Vector3{0, 1, 0}}, std::pair{"SPIN", Vector3{0, -1, 0}},
                                  std::pair{"BARREL ROLL", Vector3{0, 0, 1}}, std::pair{"BARREL ROLL", Vector3{0, 0, -1}}}) {
            Q::Stunt stunt;
            stunt.name = name;
            stunt.rotationAxis = axis;
            stunt.angleThreshold = 180;
            stunts->Stunts.push_back(stunt);
        }
        return root;
    }

    static engine::BoxCollider* Slab(const std::string& name, Vector3 centre, Vector3 size, int layer = kRoadLayer,
                                     Quaternion rotation = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPositionAndRotation(centre, rotation);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    static engine::BoxCollider* Road() { return Slab("Road", {0, -0.5f, 200}, {60, 1, 800}); }
    // Rises from the road at `start` along +z.
    static void Ramp(float start, float length, float angle) {
        const float a = angle * engine::kDeg2Rad;
        const Vector3 top{0, std::sin(a) * length / 2, start + std::cos(a) * length / 2};
        Slab("Ramp", top - Vector3{0, std::cos(a), -std::sin(a)} * 0.5f, {10, 1, length}, kRoadLayer,
             Quaternion::Euler(-angle, 0, 0));
    }
    static engine::BoxCollider* Trigger(const std::string& tag, Vector3 centre, Vector3 size) {
        engine::BoxCollider* box = Slab("Volume " + tag, centre, size, 0);
        box->gameObject().SetTag(tag);
        box->SetIsTrigger(true);
        return box;
    }

    // The test car as the player's car, engine running, at the pose.
    static CarController* PlayerCar(Vector3 position = {}, Quaternion rotation = {}) {
        engine::GameObject* root = engine::Instantiate(engine::Prefab(kTestCar), position, rotation);
        auto* car = root->GetComponent<CarController>();
        engine::vehicle::VehicleManager::Get().RegisterPlayerVehicle(*car, true, true);
        return car;
    }
    static Q::VehicleStuntDetect* Stunts(const CarController& car) { return car.GetComponent<Q::VehicleStuntDetect>(); }
    static void Drive(CarController& car, InputScript script) {
        car.gameObject().AddComponent<engine::vehicle::ScriptedDriver>()->script = std::move(script);
    }
    static DriverInputs Gas(float steer = 0, float handbrake = 0) { return {1, 0, steer, handbrake, 0}; }

    // A free-roam controller in the current scene, with its spawn point.
    static Q::GameSceneData* FreeRoam(Vector3 spawn = {}) {
        engine::GameObject* point = engine::GameObject::Create("SpawnPoint");
        point->transform().SetPosition(spawn);
        auto* freeRoam = engine::GameObject::Create("GameSceneData")->AddComponent<Q::GameSceneData>();
        freeRoam->spawnPoint = point;
        Flow()->gameSceneData = freeRoam;
        return freeRoam;
    }

    // Spawn point of the test "Dock" scene; tests move it before loading.
    Vector3 dockSpawn{0, 3, 0};

private:
    void RegisterScenes() {
        auto camera = [] {
            engine::GameObject* go = engine::GameObject::Create("Main Camera");
            go->SetTag("MainCamera");
            go->AddComponent<engine::Camera>()->SetFieldOfView(40);
        };
        engine::SceneManager::Register("Loading", 0, [camera](engine::Scene) { camera(); });
        engine::SceneManager::Register("Home", 1, [camera](engine::Scene) {
            camera();
            Slab("Floor", {0, -0.5f, 0}, {30, 1, 30}, 0);
            engine::GameObject* spot = engine::GameObject::Create("Spot");
            engine::GameObject::Create("HomeSceneData")->AddComponent<FakeHome>()->spot = &spot->transform();
        });
        engine::SceneManager::Register("Dock", 2, [this, camera](engine::Scene) {
            camera();
            Road();
            engine::GameObject* point = engine::GameObject::Create("SpawnPoint");
            point->transform().SetPosition(dockSpawn);
            engine::GameObject::Create("GameSceneData")->AddComponent<Q::GameSceneData>()->spawnPoint = point;
        });
        engine::SceneManager::Register("Level", 3, [camera](engine::Scene) {
            camera();
            Road();
            engine::GameObject* point = engine::GameObject::Create("SpawnPoint");
            point->transform().SetPositionAndRotation({0, 2, 5}, Quaternion::Euler(0, 90, 0));
            engine::GameObject::Create("Level")->AddComponent<Q::GameModeBase>()->spawnPoint = point;
        });
    }
};

}  // namespace gameplay_test
