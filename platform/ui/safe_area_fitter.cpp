#include "platform/ui/safe_area_fitter.h"

#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void SafeAreaFitter::OnEnable() {
    SetDirty();
    FitToParent();
}

void SafeAreaFitter::FitToParent() {
    const Inputs inputs{Screen::safeArea(), Screen::width(), Screen::height()};
    if (applied_ == inputs) return;
    applied_ = inputs;
    const Rect& safe = inputs.safeArea;
    const Vector2 screen{static_cast<float>(inputs.width), static_cast<float>(inputs.height)};
    RectTransform& rect = RectTransformOf(gameObject());
    rect.SetAnchors({safe.xMin() / screen.x, safe.yMin() / screen.y}, {safe.xMax() / screen.x, safe.yMax() / screen.y});
    rect.SetSizeDelta(Vector2::zero());
    rect.SetAnchoredPosition(Vector2::zero());
}

}  // namespace engine
