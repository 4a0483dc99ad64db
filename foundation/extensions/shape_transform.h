#pragma once
// A set of positions: gives a list of transforms the local positions of the set, entry by entry.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace Base {

class ShapeTransform : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> posList;
    // Not read.
    std::vector<int> steps;

    int totalPos() const { return static_cast<int>(posList.size()); }
    // Entry i of the list takes the local position of entry i of posList, where both are present.
    ShapeTransform& SetChildPos(const std::vector<engine::Ref<engine::Transform>>* list);
};

}  // namespace Base
