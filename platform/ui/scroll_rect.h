#pragma once
// A scrolling list: the content rectangle moves inside the viewport (its own rectangle when no
// viewport is set) by dragging or by setting the normalised position, along the enabled axes. The
// normalised position is 0 when the content's left (bottom) edge meets the viewport's and 1 when its
// right (top) edge does. Clamped movement keeps the content from being dragged past its edges.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace engine {

enum class MovementType { Unrestricted, Clamped };

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    // Raised with the new normalised position whenever the content moves.
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    struct Span {
        float min, max;
    };
    const RectTransform& View() const;
    // The content's extent along the axis, in the viewport's space.
    Span ContentSpan(int axis) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // Moves the content by an offset in the viewport's space.
    void MoveContent(Vector2 offset);
    bool PointerInView(Vector2 screen, Vector2& local) const;

    bool dragging_ = false;
    Vector2 drag_start_pointer_;
    Vector2 drag_start_content_;
};

}  // namespace engine
