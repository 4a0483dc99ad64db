// The challenge level scenes, built from the Dock's scene parts. Each has a main camera, the level
// controller with its spawn point and camera rig, the effect manager and the scene's catalogue:
//   "Jump_Level_1".."3"      a ramp, then numbered containers over a pit; the car lands on the road
//                            beyond (finish with more than one container passed) or falls in (fail)
//   "MegaRamp_Level_1".."3"  a big ramp over a gap to a landing road with the finish volume
//   "Highway_Level_1".."3"   a long road with two lanes of traffic and the finish volume at its end
//   "Tutorial_Level"         a road with money pickups and the tutorial's end volume, and the intro
//                            whose captions tell the player what to do
#include <string>
#include <vector>

#include "content/content.h"
#include "content/prefabs/prefabs.h"
#include "content/scenes/scenes.h"
#include "gameplay/effects/effect_manager.h"
#include "gameplay/flow/container_check.h"
#include "gameplay/flow/game_modes.h"
#include "gameplay/flow/jump_challenge_game_mode.h"
#include "platform/anim/animator.h"
#include "platform/anim/playable_director.h"
#include "platform/core/assets.h"
#include "platform/core/data_table.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/world/free_look_camera.h"
#include "ui/timeline/time_line_tutorial.h"
#include "ui/timeline/tutorial.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::Vector3;

constexpr int kFirstLevelIndex = 3;
constexpr float kRoadWidth = 40;
constexpr float kRunUp = 120;          // from the spawn point to the ramp
constexpr float kLevelRampLength = 16;

struct JumpLevel {
    const char* name;
    float rampAngle;
    int containers;
};
struct MegaRampLevel {
    const char* name;
    float rampAngle;
    float gap;
};
struct HighwayLevel {
    const char* name;
    float length;
    int traffic;
};

constexpr JumpLevel kJumpLevels[] = {{"Jump_Level_1", 14, 5}, {"Jump_Level_2", 15, 6}, {"Jump_Level_3", 16, 7}};
constexpr MegaRampLevel kMegaRampLevels[] = {
    {"MegaRamp_Level_1", 18, 20}, {"MegaRamp_Level_2", 20, 26}, {"MegaRamp_Level_3", 22, 32}};
constexpr HighwayLevel kHighwayLevels[] = {
    {"Highway_Level_1", 500, 4}, {"Highway_Level_2", 650, 6}, {"Highway_Level_3", 800, 8}};
constexpr const char* kTutorialLevel = "Tutorial_Level";

// Containers stand this far apart in the pit, the first this far past the ramp.
constexpr float kContainerSpacing = 3.5f, kFirstContainer = 6;
// The pit's fail volume reaches over the containers; the container volumes start above it.
constexpr float kPitDepth = 3;

// What every level scene has; returns the controller of type Mode, its spawn point at the origin.
template <class Mode>
Mode* LevelBase(const Tables& tables, const std::string& name) {
    MainCamera(40)->transform().SetPosition({0, 3, -8});
    engine::GameObject* spawn = engine::GameObject::Create("SpawnPoint");
    auto* level = engine::GameObject::Create(name)->AddComponent<Mode>();
    level->spawnPoint = spawn;
    if (engine::GameObject* rig = engine::Instantiate(engine::Prefab(kCameraRigPrefab))) {
        level->freeLookRig = rig->GetComponent<engine::FreeLookCamera>();
        level->vehicleCamera = rig->GetComponentInChildren<engine::vehicle::ChaseCamera>();
    }
    tables.effects.ApplyTo(*engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>());
    VehicleCatalogue(tables);
    return level;
}

// The run-up road from behind the spawn point to the ramp.
void RunUp() { Slab("Road", {0, -0.5f, (kRunUp - 20) / 2}, {kRoadWidth, 1, kRunUp + 20}, kRoadLayer); }

float RampEnd() { return kRunUp + kLevelRampLength; }

void BuildJumpLevel(const Tables& tables, const JumpLevel& layout) {
    auto* level = LevelBase<Q::JumpChallengeGameMode>(tables, "JumpChallengeGameMode");
    level->totalContainer = layout.containers;
    level->animator = level->gameObject().AddComponent<engine::Animator>();
    level->animator->SetEnabled(false);
    level->cinematicVcam = engine::GameObject::Create("CinematicCamera");
    RunUp();
    Ramp("JumpRamp", 0, kRunUp, kLevelRampLength, layout.rampAngle, 10);
    // Past the lip the car is out of the start: its next touch of the road decides the level.
    TriggerBox("StartOut", "TriggerOut", {0, 10, RampEnd() + 2}, {kRoadWidth, 20, 1});
    const float pitStart = RampEnd();
    const float pitLength = kFirstContainer + kContainerSpacing * static_cast<float>(layout.containers);
    Slab("PitFloor", {0, -0.5f, pitStart + pitLength / 2}, {kRoadWidth, 1, pitLength}, 0);
    TriggerBox("Pit", "LevelOut", {0, kPitDepth / 2, pitStart + pitLength / 2}, {kRoadWidth, kPitDepth, pitLength});
    for (int i = 0; i < layout.containers; ++i) {
        const float z = pitStart + kFirstContainer + kContainerSpacing * static_cast<float>(i);
        Slab("Container" + std::to_string(i + 1), {0, 1.2f, z}, {6, 2.4f, 2.4f}, 0);
        engine::BoxCollider* pass = TriggerBox("ContainerPass" + std::to_string(i + 1), "Container",
                                               {0, kPitDepth + 20, z}, {kRoadWidth, 40, 1});
        pass->gameObject().AddComponent<Q::ContainerCheck>()->id = i + 1;
    }
    Slab("Landing", {0, -0.5f, pitStart + pitLength + 100}, {kRoadWidth, 1, 200}, kRoadLayer);
}

void BuildMegaRampLevel(const Tables& tables, const MegaRampLevel& layout) {
    LevelBase<Q::MegaRampGameMode>(tables, "MegaRampGameMode");
    RunUp();
    Ramp("MegaRamp", 0, kRunUp, kLevelRampLength, layout.rampAngle, 12);
    const float landing = RampEnd() + layout.gap;
    Slab("GapFloor", {0, -0.5f, RampEnd() + layout.gap / 2}, {kRoadWidth * 2, 1, layout.gap}, 0);
    TriggerBox("Gap", "LevelOut", {0, 1, RampEnd() + layout.gap / 2}, {kRoadWidth * 2, 2, layout.gap});
    Slab("Landing", {0, -0.5f, landing + 100}, {kRoadWidth, 1, 200}, kRoadLayer);
    TriggerBox("Finish", "LevelFinish", {0, 2, landing + 40}, {kRoadWidth, 4, 4});
}

void BuildHighwayLevel(const Tables& tables, const HighwayLevel& layout) {
    auto* level = LevelBase<Q::HighwayGameMode>(tables, "HighwayGameMode");
    Slab("Highway", {0, -0.5f, layout.length / 2}, {20, 1, layout.length + 60}, kRoadLayer);
    TriggerBox("Finish", "LevelWin", {0, 2, layout.length}, {20, 4, 4});
    auto* traffic = engine::GameObject::Create("Traffic")->AddComponent<engine::traffic::TrafficSystem>();
    for (float x : {-4.0f, 4.0f}) {
        engine::traffic::TrafficLane lane;
        lane.points = {{x, 0, -20}, {x, 0, layout.length + 20}};
        lane.speedLimit = 50;
        traffic->lanes.push_back(lane);
    }
    traffic->carPrefabs = {engine::Prefab(kTrafficCarPrefab)};
    traffic->maxCars = layout.traffic;
    traffic->SetEnabled(false);
    level->trafficComponent = traffic;
}

// The tutorial's intro: its captions one after another (what to do, then the count down), on the
// HUD while their clips run.
Q::TimeLineTutorial* TutorialIntro(engine::Transform& moneyCount) {
    engine::GameObject* object = engine::GameObject::Create("TimeLineTutorial");
    auto* director = object->AddComponent<engine::PlayableDirector>();
    float at = 0;
    for (auto [caption, seconds] : {std::pair{TextType::Tutorial, 2.0f}, std::pair{TextType::CollectMoney, 2.0f},
                                    std::pair{TextType::Three, 1.0f}, std::pair{TextType::Two, 1.0f},
                                    std::pair{TextType::One, 1.0f}}) {
        engine::GameObject* clip = engine::GameObject::Create(std::string(Base::EnumName(caption)), &object->transform());
        clip->AddComponent<Tutorial>()->textType = caption;
        clip->SetActive(false);
        director->timeline.activationTracks.push_back({clip, {{at, at + seconds}}, engine::PostPlaybackState::Inactive});
        at += seconds;
    }
    auto* hook = object->AddComponent<Q::TimeLineTutorial>();
    hook->playableDirector = director;
    hook->moneyCount.emplace_back(&moneyCount);
    return hook;
}

void BuildTutorialLevel(const Tables& tables) {
    auto* level = LevelBase<Q::TutorialGameMode>(tables, "TutorialGameMode");
    Slab("Road", {0, -0.5f, 150}, {kRoadWidth, 1, 340}, kRoadLayer);
    engine::Transform& moneyCount = engine::GameObject::Create("MoneyCount")->transform();
    for (int i = 0; i < 5; ++i)
        MoneyPickup("MoneyPickup" + std::to_string(i), {0, 1, 40.0f + 40.0f * static_cast<float>(i)})
            ->transform()
            .SetParent(&moneyCount);
    level->timeLineTutorial = TutorialIntro(moneyCount)->playableDirector;
    TriggerBox("TutorialEnd", "Tutorial", {0, 2, 280}, {kRoadWidth, 4, 4});
}

template <class Layout, size_t N>
bool Names(const Layout (&layouts)[N], const std::string& scene) {
    for (const Layout& layout : layouts)
        if (scene == layout.name) return true;
    return false;
}

// Every record of the mode names one of the mode's level scenes.
template <class Layout, size_t N>
void CheckRecords(const std::vector<Q::LevelRequire>& records, const std::string& list, const Layout (&layouts)[N],
                  const std::string& kind) {
    for (size_t i = 0; i < records.size(); ++i)
        if (!Names(layouts, records[i].sceneName))
            throw engine::TableError("vehicle_catalogue.json", list + "[" + std::to_string(i) + "].sceneName",
                                     "\"" + records[i].sceneName + "\" is not a " + kind + " level scene");
}

}  // namespace

void RegisterLevelScenes(std::shared_ptr<const Tables> tables) {
    const Q::VehicleCatalogueData& catalogue = tables->catalogue;
    CheckRecords(catalogue.jumpChallengeDatas, "jumpChallengeDatas", kJumpLevels, "jump");
    CheckRecords(catalogue.megaRampChallengeDatas, "megaRampChallengeDatas", kMegaRampLevels, "mega-ramp");
    CheckRecords(catalogue.highwayModeChallengeDatas, "highwayModeChallengeDatas", kHighwayLevels, "highway");
    int index = kFirstLevelIndex;
    for (const JumpLevel& layout : kJumpLevels)
        engine::SceneManager::Register(layout.name, index++, [tables, layout](engine::Scene) { BuildJumpLevel(*tables, layout); });
    for (const MegaRampLevel& layout : kMegaRampLevels)
        engine::SceneManager::Register(layout.name, index++,
                                       [tables, layout](engine::Scene) { BuildMegaRampLevel(*tables, layout); });
    for (const HighwayLevel& layout : kHighwayLevels)
        engine::SceneManager::Register(layout.name, index++,
                                       [tables, layout](engine::Scene) { BuildHighwayLevel(*tables, layout); });
    engine::SceneManager::Register(kTutorialLevel, index, [tables](engine::Scene) { BuildTutorialLevel(*tables); });
}

}  // namespace content
