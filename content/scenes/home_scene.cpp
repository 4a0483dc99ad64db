// "Home" (build index 1): the garage floor, the garage car's spot and the home controller.
#include "content/scenes/scenes.h"
#include "gameplay/links/home_scene_link.h"
#include "gameplay/flow/level_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;

// The home controller's car spot and spawn, until the garage screen with its cameras lands.
class GarageController : public engine::Behaviour, public Q::IHomeSceneData {
public:
    engine::Ref<engine::Transform> spawnPoint;

    engine::Transform* vehicleSpawnPoint() const override { return spawnPoint.get(); }
    void VehicleSpawner() override {
        Q::LevelManager* spawner = Q::LevelManager::Instance();
        spawner->ClearSpawnVehicle();
        spawner->SpawnVehicle(Q::GUITEMPLATE::Home, nullptr);
    }
    void ShowGarageCamera(bool) override {}
    void CalculateFreeLookCameraRange(float) override {}
};

}  // namespace

void RegisterHomeScene(std::shared_ptr<const Tables> tables) {
    engine::SceneManager::Register("Home", 1, [tables](engine::Scene) {
        MainCamera(40)->transform().SetPositionAndRotation({4, 2, -6}, engine::Quaternion::Euler(10, -35, 0));
        Sun();
        Paint(*Slab("GarageFloor", {0, -0.5f, 0}, {30, 1, 30}, 0), {0.55f, 0.56f, 0.6f, 1});
        engine::GameObject* spot = engine::GameObject::Create("VehicleSpawnPoint");
        engine::GameObject::Create("HomeSceneData")->AddComponent<GarageController>()->spawnPoint = &spot->transform();
        VehicleCatalogue(*tables);
    });
}

}  // namespace content
