// "Dock" (build index 2), the free-roam world: a long road on the layer "Road" with a jump ramp, money
// pickups, a wall and a pole to crash into, a camera zone and the out-of-bounds volume below it all;
// the spawn point, the free-roam controller with its camera rig, the effect manager, a main camera
// and the props by the road.
#include <cmath>

#include "content/content.h"
#include "content/prefabs/prefabs.h"
#include "content/scenes/scenes.h"
#include "gameplay/effects/effect_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/world/free_look_camera.h"

namespace content {

namespace {

using engine::Vector3;

constexpr float kRoadWidth = 40;
constexpr float kRoadStart = -100, kRoadEnd = 900;
constexpr float kRampStart = 90;  // where the ramp leaves the road
constexpr float kRampLength = 16;
constexpr float kRampAngle = 16;  // degrees

}  // namespace

void RegisterDockScene(std::shared_ptr<const Tables> tables) {
    engine::SceneManager::Register("Dock", 2, [tables](engine::Scene) {
        MainCamera(40)->transform().SetPosition({0, 3, -8});
        const float roadLength = kRoadEnd - kRoadStart;
        Sun();
        Paint(*Slab("Road", {0, -0.5f, (kRoadStart + kRoadEnd) / 2}, {kRoadWidth, 1, roadLength}, kRoadLayer),
              {0.3f, 0.31f, 0.33f, 1});
        Ramp("JumpRamp", 0, kRampStart, kRampLength, kRampAngle, 10);
        for (int i = 0; i < 3; ++i)
            TriggerBox("MoneyPickup" + std::to_string(i), "Money", {0, 1, 30.0f + 10.0f * static_cast<float>(i)},
                       {4, 2, 1});
        // Something to crash into, right of the start: a wall along the road's edge and a pole beside it.
        Slab("CrashWall", {19, 1.5f, 25}, {1, 3, 90}, 0);
        Slab("CrashPole", {16.5f, 2, 60}, {0.4f, 4, 0.4f}, 0);
        TriggerBox("CameraZone", "Camera", {0, 2, 250}, {kRoadWidth, 4, 10});
        TriggerBox("OutOfBounds", "Outside", {0, -30, (kRoadStart + kRoadEnd) / 2}, {2000, 20, 4000});

        engine::GameObject* spawn = engine::GameObject::Create("SpawnPoint");
        auto* freeRoam = engine::GameObject::Create("GameSceneData")->AddComponent<QuavGame::Ultilities::GameSceneData>();
        freeRoam->spawnPoint = spawn;
        if (engine::GameObject* rig = engine::Instantiate(engine::Prefab(kCameraRigPrefab)))
            freeRoam->freeLookRig = rig->GetComponent<engine::FreeLookCamera>();

        auto* effects = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
        tables->effects.ApplyTo(*effects);
        VehicleCatalogue(*tables);
        DockProps();  // after the catalogue: the display car looks its colour up there
    });
}

}  // namespace content
