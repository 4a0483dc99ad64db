#include "platform/world/mini_map.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/world/mini_map_entity.h"

namespace engine {

namespace {
// Degrees clockwise from the world's forward, seen from above.
float Yaw(const Transform& t) {
    const Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}
}  // namespace

void MiniMap::AddEntity(MiniMapEntity& entity) {
    if (std::find(entities_.begin(), entities_.end(), &entity) == entities_.end()) entities_.emplace_back(&entity);
}

void MiniMap::RemoveEntity(MiniMapEntity& entity) {
    std::erase_if(entities_, [&](const Ref<MiniMapEntity>& e) { return e.get() == &entity; });
}

std::vector<MiniMapEntity*> MiniMap::entities() {
    std::erase_if(entities_, [](const Ref<MiniMapEntity>& e) { return !e; });
    std::vector<MiniMapEntity*> out;
    for (const auto& e : entities_) out.push_back(e.get());
    return out;
}

std::vector<MiniMapMarker> MiniMap::Markers() {
    const Transform* centre = target.get();
    const Vector3 origin = centre ? centre->position() : Vector3::zero();
    const float turn = centre && rotateWithTarget ? Yaw(*centre) : 0.0f;
    const Quaternion unturn = Quaternion::Euler(0, -turn, 0);
    std::vector<MiniMapMarker> markers;
    for (MiniMapEntity* entity : entities()) {
        if (!entity->isActiveAndEnabled()) continue;
        const Vector3 relative = unturn * (entity->transform().position() - origin);
        markers.push_back({entity, Vector2(relative.x, relative.z) * mapScale, Mathf::DeltaAngle(turn, Yaw(entity->transform()))});
    }
    return markers;
}

void MiniMap::Start() {
    for (MiniMapEntity* entity : FindObjectsOfType<MiniMapEntity>(true)) AddEntity(*entity);
}

}  // namespace engine
