#pragma once
// What a component says about the size it would like inside a layout: minimum, preferred and the
// share of left-over space it takes (flexible). Images, texts and layout groups answer.
#include "platform/math/vector2.h"

namespace engine {

class RectTransform;

struct LayoutSizes {
    Vector2 min;
    Vector2 preferred;
    Vector2 flexible;
    bool operator==(const LayoutSizes&) const = default;
};

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes layoutSizes() const = 0;
};

// The largest of the sizes of the enabled layout elements on the object (all 0 when there is none);
// the preferred size is never below the minimum.
LayoutSizes GetLayoutSizes(const RectTransform& rect);

}  // namespace engine
