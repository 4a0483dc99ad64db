#include "platform/ui/size_fitters.h"

#include <algorithm>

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

void AspectRatioFitter::SetAspectRatio(float ratio) { aspect_ratio_ = std::max(ratio, 0.001f); }

void AspectRatioFitter::FitToContent() {
    RectTransform& rect = RectTransformOf(gameObject());
    if (aspectMode == AspectMode::WidthControlsHeight)
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.rect().width / aspect_ratio_);
    else if (aspectMode == AspectMode::HeightControlsWidth)
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.rect().height * aspect_ratio_);
}

void AspectRatioFitter::FitToParent() {
    if (aspectMode != AspectMode::FitInParent && aspectMode != AspectMode::EnvelopeParent) return;
    RectTransform& rect = RectTransformOf(gameObject());
    const auto* parent = dynamic_cast<const RectTransform*>(rect.parent());
    const Vector2 parent_size = parent ? parent->rect().size() : Vector2::zero();
    const Inputs inputs{aspectMode, aspect_ratio_, parent_size};
    if (fitted_ == inputs) return;
    fitted_ = inputs;
    // Fitting inside keeps the side that is short for the ratio; enveloping keeps the long one.
    const bool parent_wider = parent_size.y > 0 && parent_size.x / parent_size.y > aspect_ratio_;
    const bool match_height = aspectMode == AspectMode::FitInParent ? parent_wider : !parent_wider;
    const Vector2 size = match_height ? Vector2{parent_size.y * aspect_ratio_, parent_size.y}
                                      : Vector2{parent_size.x, parent_size.x / aspect_ratio_};
    rect.SetAnchors(Vector2::zero(), Vector2::one());
    rect.SetAnchoredPosition(Vector2::zero());
    rect.SetSizeDelta(size - parent_size);
}

}  // namespace engine
