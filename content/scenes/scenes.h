#pragma once
// The scenes in the build and the pieces they share.
#include <memory>
#include <string>

#include "content/content.h"
#include "content/tables.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class GameObject;
class BoxCollider;
}  // namespace engine

namespace content {

void RegisterLoadingScene(std::shared_ptr<const Tables> tables);
void RegisterHomeScene(std::shared_ptr<const Tables> tables);
void RegisterDockScene(std::shared_ptr<const Tables> tables);
// The jump, mega-ramp, highway and tutorial level scenes (build indices from 3), then the check that
// every level record names a level scene of its own mode: throws engine::TableError otherwise.
void RegisterLevelScenes(std::shared_ptr<const Tables> tables);

// The free-roam road's small props.
void DockProps();

// Shared pieces.
engine::GameObject* MainCamera(float fieldOfView);
engine::BoxCollider* Slab(const std::string& name, const engine::Vector3& centre, const engine::Vector3& size,
                          int layer, const engine::Quaternion& rotation = {});
// Gives a slab a box of its size to be seen, in a plain colour.
void Paint(engine::BoxCollider& slab, const engine::Color& color);
// The scene's sun: a directional light from high up, slightly from the side.
void Sun();
engine::BoxCollider* TriggerBox(const std::string& name, const std::string& tag, const engine::Vector3& centre,
                                const engine::Vector3& size);
// A ramp of the layer "Road" rising along +z from (x, base, start) by `angle` degrees over `length`.
void Ramp(const std::string& name, float x, float start, float length, float angle, float width, float base = 0);
// A slab from `from` to `to` (the points on its top surface, centre line), on the layer "Road" unless
// told otherwise.
engine::BoxCollider* Slope(const std::string& name, const engine::Vector3& from, const engine::Vector3& to, float width,
                           int layer = kRoadLayer);
// A money pickup: its trigger volume, its visuals and the pickup that pays.
engine::GameObject* MoneyPickup(const std::string& name, const engine::Vector3& centre);
// The top of a flat slab (a box on the horizontal) as walkable ground for navigation.
void WalkableTop(const engine::BoxCollider& slab);
// The game's one sound service, built by the first scene; it survives scene loads.
void SoundService(const Tables& tables);
// The scene's own vehicle catalogue, filled from the tables.
void VehicleCatalogue(const Tables& tables);

}  // namespace content
