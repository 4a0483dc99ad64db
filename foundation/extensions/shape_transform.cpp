#include "foundation/extensions/shape_transform.h"

namespace Base {

ShapeTransform& ShapeTransform::SetChildPos(const std::vector<engine::Ref<engine::Transform>>* list) {
    if (!list) return *this;
    for (size_t i = 0; i < posList.size() && i < list->size(); ++i) {
        engine::Transform* target = (*list)[i].get();
        const engine::Transform* source = posList[i].get();
        if (target && source) target->SetLocalPosition(source->localPosition());
    }
    return *this;
}

}  // namespace Base
