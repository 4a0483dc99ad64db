#include "platform/ui/layout_element.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

LayoutSizes GetLayoutSizes(const RectTransform& rect) {
    LayoutSizes sizes;
    for (const auto& component : rect.gameObject().components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(component.get()); b && !b->enabled()) continue;
        const LayoutSizes own = element->layoutSizes();
        sizes.min = Vector2::Max(sizes.min, own.min);
        sizes.preferred = Vector2::Max(sizes.preferred, own.preferred);
        sizes.flexible = Vector2::Max(sizes.flexible, own.flexible);
    }
    sizes.preferred = Vector2::Max(sizes.preferred, sizes.min);
    return sizes;
}

}  // namespace engine
