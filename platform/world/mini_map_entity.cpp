#include "platform/world/mini_map_entity.h"

#include "platform/core/engine.h"
#include "platform/world/mini_map.h"

namespace engine {

void MiniMapEntity::Start() {
    if (MiniMap* map = FindObjectOfType<MiniMap>()) map->AddEntity(*this);
}

}  // namespace engine
