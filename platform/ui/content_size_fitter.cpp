#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::FitToContent() {
    RectTransform& rect = RectTransformOf(gameObject());
    const LayoutSizes sizes = GetLayoutSizes(rect);
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::MinSize ? sizes.min[axis] : sizes.preferred[axis];
        rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}

}  // namespace engine
