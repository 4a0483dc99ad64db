// The Dock's four challenge zones and the points they are placed at, beside the road on both sides,
// clear of the traffic lanes and of the line a car drives from the spawn point.
#include <array>
#include <string>

#include "content/scenes/dock_parts.h"
#include "content/scenes/scenes.h"
#include "foundation/core/enum_names.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_trigger.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/world/mini_map_entity.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;

constexpr std::array<Q::GAMEMODE, 4> kZoneModes{Q::GAMEMODE::JumpChalenge, Q::GAMEMODE::MegaStunt,
                                                Q::GAMEMODE::Hunting, Q::GAMEMODE::Highway};
constexpr float kZoneSide = 16;  // distance of a zone's centre from the road's centre line
constexpr std::array<float, 6> kPointRows{150, 300, 420, 540, 660, 780};
const engine::Vector3 kZoneSize{6, 6, 8};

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

}  // namespace

void DockZones(Q::GameSceneData& freeRoam) {
    engine::GameObject* points = engine::GameObject::Create("RandomPoints");
    for (size_t row = 0; row < kPointRows.size(); ++row) {
        const float side = row % 2 == 0 ? kZoneSide : -kZoneSide;
        engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(row), &points->transform());
        point->transform().SetPosition({side, 1, kPointRows[row]});
        freeRoam.randomPoint.emplace_back(point);
    }
    for (Q::GAMEMODE mode : kZoneModes) freeRoam.allLevelTriggers.emplace_back(Zone(mode));
}

}  // namespace content
