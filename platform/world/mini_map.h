#pragma once
// A minimap centred on its target: every listed entity that is switched on gets a marker at its
// position relative to the target, seen from above (x right, y ahead), in map units. With
// rotateWithTarget the map turns so that the target's heading points up. Entities that were removed
// or whose object is gone drop off the list; without a target the map is centred on the world's
// origin.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"

namespace engine {

class MiniMapEntity;

struct MiniMapMarker {
    MiniMapEntity* entity = nullptr;
    Vector2 position;
    float rotation = 0;  // the entity's heading on the map, degrees clockwise from up
};

class MiniMap : public Behaviour {
public:
    Ref<Transform> target;
    float mapScale = 1;  // map units per metre
    bool rotateWithTarget = true;

    // Adding an entity twice lists it once.
    void AddEntity(MiniMapEntity& entity);
    void RemoveEntity(MiniMapEntity& entity);
    // The listed entities still alive, switched on or not, in the order they were added.
    std::vector<MiniMapEntity*> entities();
    // Markers of the listed entities that are switched on (enabled, on an active object), now.
    std::vector<MiniMapMarker> Markers();

    // Lists the entities already in the scenes.
    void Start() override;

private:
    std::vector<Ref<MiniMapEntity>> entities_;
};

}  // namespace engine
