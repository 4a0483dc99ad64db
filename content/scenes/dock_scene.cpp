// "Dock" (build index 2), the free-roam world: a long road on the layer "Road" (walkable ground for
// the hunting targets) with a jump ramp, money pickups, a wall and a pole to crash into, a board for
// in-game ads, a camera zone and the out-of-bounds volume below it all; the challenge zones, the climb
// tracks at both ends, traffic on two lanes, the minimap canvas; the spawn point, the free-roam controller with its camera
// rig, the effect manager, a main camera and the props by the road.
#include <cmath>

#include "ads/ingame/adverty_go.h"
#include "content/content.h"
#include "content/prefabs/prefabs.h"
#include "content/scenes/dock_parts.h"
#include "content/scenes/scenes.h"
#include "gameplay/effects/effect_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/traffic/traffic_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/world/free_look_camera.h"
#include "platform/world/mini_map.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::Vector3;

constexpr float kRoadWidth = 40;
constexpr float kRoadStart = -100, kRoadEnd = 900;
constexpr float kRampStart = 90;  // where the ramp leaves the road
constexpr float kRampLength = 16;
constexpr float kRampAngle = 16;  // degrees
constexpr float kLaneSide = 10;   // the traffic lanes' distance from the centre line
// The gift cars of the climb prize, in the order they are given.
constexpr const char* kGiftCars[] = {"Falcon_Rally_Vehicle", "Nebula_GT_Vehicle"};

// Two lanes along the road, one each way, each turning into the other at its end.
void Traffic(Q::GameSceneData& freeRoam) {
    auto* traffic = engine::GameObject::Create("Traffic")->AddComponent<engine::traffic::TrafficSystem>();
    constexpr float kEnds = 20;  // lanes stop short of the road's ends
    engine::traffic::TrafficLane up, down;
    up.points = {{-kLaneSide, 0, kRoadStart + kEnds}, {-kLaneSide, 0, kRoadEnd - kEnds}};
    down.points = {{kLaneSide, 0, kRoadEnd - kEnds}, {kLaneSide, 0, kRoadStart + kEnds}};
    up.next = {1};
    down.next = {0};
    traffic->lanes = {up, down};
    traffic->carPrefabs = {engine::Prefab(kTrafficCarPrefab)};
    traffic->maxCars = 6;
    // Enabled with the player's car.
    traffic->SetEnabled(false);
    freeRoam.trafficGO = traffic;
}

// The minimap's own canvas, its panel (hidden until the HUD shows it) and the marker on the car.
void MiniMap(Q::GameSceneData& freeRoam) {
    engine::GameObject* canvas = engine::GameObject::Create("MiniMapCanvas");
    canvas->AddComponent<engine::Canvas>();
    freeRoam.canvasMiniGroup = canvas->AddComponent<engine::CanvasGroup>();
    engine::GameObject* panel = engine::GameObject::Create("MiniMap", &canvas->transform());
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    freeRoam.miniMapGroup = group;
    panel->AddComponent<engine::MiniMap>();
    freeRoam.currentPlayerTransform = engine::GameObject::Create("PlayerMarker");
}

}  // namespace

void RegisterDockScene(std::shared_ptr<const Tables> tables) {
    engine::SceneManager::Register("Dock", 2, [tables](engine::Scene) {
        MainCamera(40)->transform().SetPosition({0, 3, -8});
        const float roadLength = kRoadEnd - kRoadStart;
        Sun();
        engine::BoxCollider& road =
            *Slab("Road", {0, -0.5f, (kRoadStart + kRoadEnd) / 2}, {kRoadWidth, 1, roadLength}, kRoadLayer);
        Paint(road, {0.3f, 0.31f, 0.33f, 1});
        WalkableTop(road);
        Ramp("JumpRamp", 0, kRampStart, kRampLength, kRampAngle, 10);
        for (int i = 0; i < 3; ++i) MoneyPickup("MoneyPickup" + std::to_string(i), {0, 1, 30.0f + 10.0f * static_cast<float>(i)});
        // Something to crash into, right of the start: a wall along the road's edge and a pole beside it.
        Slab("CrashWall", {19, 1.5f, 25}, {1, 3, 90}, 0);
        Slab("CrashPole", {16.5f, 2, 60}, {0.4f, 4, 0.4f}, 0);
        // A roadside board for in-game ads; with that service off it removes itself.
        Slab("AdBoard", {-24, 4, 140}, {0.3f, 5, 10}, 0)->gameObject().AddComponent<AdvertyGO>();
        TriggerBox("CameraZone", "Camera", {0, 2, 250}, {kRoadWidth, 4, 10});
        TriggerBox("OutOfBounds", "Outside", {0, -30, (kRoadStart + kRoadEnd) / 2}, {2000, 20, 4000});

        engine::GameObject* spawn = engine::GameObject::Create("SpawnPoint");
        auto* freeRoam = engine::GameObject::Create("GameSceneData")->AddComponent<Q::GameSceneData>();
        freeRoam->spawnPoint = spawn;
        if (engine::GameObject* rig = engine::Instantiate(engine::Prefab(kCameraRigPrefab)))
            freeRoam->freeLookRig = rig->GetComponent<engine::FreeLookCamera>();
        freeRoam->pinata = engine::Prefab(kPinataPrefab);
        freeRoam->cactus = engine::Prefab(kCactusPrefab);
        freeRoam->powerBox = engine::Prefab(kPowerBoxPrefab);
        for (const char* gift : kGiftCars) freeRoam->vehicleGift.emplace_back(gift);
        DockZones(*freeRoam);
        DockClimbs(*freeRoam);
        Traffic(*freeRoam);
        MiniMap(*freeRoam);

        auto* effects = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
        tables->effects.ApplyTo(*effects);
        VehicleCatalogue(*tables);
        DockProps();  // after the catalogue: the display car looks its colour up there
    });
}

}  // namespace content
