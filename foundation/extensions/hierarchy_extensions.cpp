#include "foundation/extensions/hierarchy_extensions.h"

#include "foundation/extensions/pooled_objects.h"
#include "platform/core/game_object.h"

namespace Base {

std::vector<engine::Transform*> GetChilds(const engine::Transform& t) { return t.children(); }

engine::Transform& ClearChild(engine::Transform& t) {
    // A copy: returning a child to its pool may move it out of this transform.
    const std::vector<engine::Transform*> children = t.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) PooledObjects::Recycle((*it)->gameObject());
    return t;
}

// Objects and their transforms are returned the same way here.
engine::Transform& RecycleChild(engine::Transform& t) { return ClearChild(t); }

engine::Transform& SetLayer(engine::Transform& t, int layer) {
    t.gameObject().SetLayerRecursively(layer);
    return t;
}

}  // namespace Base
