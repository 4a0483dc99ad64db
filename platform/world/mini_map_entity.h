#pragma once
// Marks a scene object for the minimap. It joins the scene's minimap at its first frame (or when
// the minimap starts, if that comes later). Disabling the component switches its marker off while
// it stays on the map's list; MiniMap::RemoveEntity takes it off for good.
#include "platform/core/behaviour.h"

namespace engine {

class MiniMapEntity : public Behaviour {
public:
    void Start() override;
};

}  // namespace engine
