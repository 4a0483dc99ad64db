#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform_utility.h"

namespace engine {

const RectTransform& ScrollRect::View() const {
    if (const RectTransform* view = viewport.get()) return *view;
    return RectTransformOf(gameObject());
}

ScrollRect::Span ScrollRect::ContentSpan(int axis) const {
    const RectTransform& view = View();
    Span span{INFINITY, -INFINITY};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const float v = view.InverseTransformPoint(corner)[axis];
        span.min = std::min(span.min, v);
        span.max = std::max(span.max, v);
    }
    return span;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0;
    const Rect view = View().rect();
    const Span span = ContentSpan(axis);
    const float view_min = view.min()[axis];
    const float hidden = (span.max - span.min) - view.size()[axis];
    if (hidden <= 0) return view_min > span.min ? 1.0f : 0.0f;
    return (view_min - span.min) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    const Rect view = View().rect();
    const Span span = ContentSpan(axis);
    const float hidden = (span.max - span.min) - view.size()[axis];
    const float target_min = view.min()[axis] - value * hidden;
    Vector2 offset;
    offset[axis] = target_min - span.min;
    if (std::fabs(offset[axis]) > 0.01f) MoveContent(offset);
}

void ScrollRect::MoveContent(Vector2 offset) {
    RectTransform& moved = *content;
    // From the viewport's space into the space of the content's parent.
    const Vector3 world = View().TransformVector(ToVector3(offset));
    const Vector3 local = moved.parent() ? moved.parent()->InverseTransformVector(world) : world;
    moved.SetAnchoredPosition(moved.anchoredPosition() + ToVector2(local));
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::PointerInView(Vector2 screen, Vector2& local) const {
    const Canvas* canvas = CanvasOf(gameObject());
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), screen,
                                                                    canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    if (!PointerInView(data.position, drag_start_pointer_)) return;
    // The content's lower-left corner, in the viewport's space, when the drag began.
    drag_start_content_ = {ContentSpan(0).min, ContentSpan(1).min};
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 pointer;
    if (!PointerInView(data.position, pointer)) return;
    const Rect view = View().rect();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const Span span = ContentSpan(axis);
        float target_min = drag_start_content_[axis] + (pointer[axis] - drag_start_pointer_[axis]);
        if (movementType == MovementType::Clamped) {
            // Neither edge of the content may come inside the viewport; content that fits stays put.
            const float length = span.max - span.min;
            if (length <= view.size()[axis]) continue;
            target_min = std::clamp(target_min, view.max()[axis] - length, view.min()[axis]);
        }
        offset[axis] = target_min - span.min;
    }
    if (offset != Vector2::zero()) MoveContent(offset);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) { dragging_ = false; }

}  // namespace engine
