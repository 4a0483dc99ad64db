// The Dock's four challenge zones and the points they are placed at, beside the road and on it; the
// hunting zone carries the guide line, which goes where the zone is placed.
#include <array>
#include <string>

#include "content/scenes/dock_parts.h"
#include "content/scenes/scenes.h"
#include "foundation/core/enum_names.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_trigger.h"
#include "gameplay/props/path_guided.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/world/mini_map_entity.h"
#include "platform/world/nav_mesh_agent.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;

constexpr std::array<Q::GAMEMODE, 4> kZoneModes{Q::GAMEMODE::JumpChalenge, Q::GAMEMODE::MegaStunt,
                                                Q::GAMEMODE::Hunting, Q::GAMEMODE::Highway};
// Beside the road near the spawn point, on the road's centre line farther out (past where the demo
// drive ends).
constexpr std::array<engine::Vector3, 6> kPoints{{{-14, 1, 150}, {0, 1, 420}, {14, 1, 300}, {0, 1, 560}, {0, 1, 660}, {0, 1, 780}}};
const engine::Vector3 kZoneSize{12, 6, 12};

Q::LevelTrigger* Zone(Q::GAMEMODE mode) {
    const std::string name = std::string("Zone") + Base::EnumName(mode);
    engine::GameObject& zone = TriggerBox(name, "Untagged", {}, kZoneSize)->gameObject();
    zone.AddComponent<engine::ParticleSystem>()->Play();
    zone.AddComponent<engine::MiniMapEntity>();
    engine::GameObject::Create("ZoneMark", &zone.transform());
    auto* trigger = zone.AddComponent<Q::LevelTrigger>();
    trigger->gameMode = mode;
    return trigger;
}

// The guide line from the hunting zone, along its agent's path over the walkable road; it draws once
// the agent is given a destination.
void GuideLine(Q::LevelTrigger& huntingZone) {
    engine::GameObject* line = engine::GameObject::Create("GuideLine", &huntingZone.transform());
    line->AddComponent<engine::LineRenderer>();
    line->AddComponent<engine::NavMeshAgent>();
    line->AddComponent<Q::PathGuided>();
}

}  // namespace

void DockZones(Q::GameSceneData& freeRoam) {
    engine::GameObject* points = engine::GameObject::Create("RandomPoints");
    for (size_t i = 0; i < kPoints.size(); ++i) {
        engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i), &points->transform());
        point->transform().SetPosition(kPoints[i]);
        freeRoam.randomPoint.emplace_back(point);
    }
    for (Q::GAMEMODE mode : kZoneModes) {
        Q::LevelTrigger* zone = Zone(mode);
        if (mode == Q::GAMEMODE::Hunting) GuideLine(*zone);
        freeRoam.allLevelTriggers.emplace_back(zone);
    }
}

}  // namespace content
