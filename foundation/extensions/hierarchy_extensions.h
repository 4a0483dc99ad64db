#pragma once
// Shortcuts on a transform's children: list them, hand them back to their pools, set a layer on a
// whole branch.
#include <vector>

#include "platform/core/transform.h"

namespace Base {

// The direct children, in order.
std::vector<engine::Transform*> GetChilds(const engine::Transform& t);
// Return every child, last first, to the pool it came from (by its scene object); children no pool
// handed out are destroyed.
engine::Transform& ClearChild(engine::Transform& t);
// The same, by each child's transform.
engine::Transform& RecycleChild(engine::Transform& t);
// The object and all its descendants.
engine::Transform& SetLayer(engine::Transform& t, int layer);

}  // namespace Base
