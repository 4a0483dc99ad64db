#pragma once
// Angle helpers, the scroll-view focusing of the garage lists and a search for a component on the
// topmost ancestor of an object.
#include <span>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace QuavGame::Ultilities {

class Ultilities {
public:
    // The element with the largest magnitude (the earlier of equal ones); 0 for none.
    static float MaxAbs(std::span<const float> values);
    // Signed yaw in degrees from A's forward direction to B's, in (-180, 180].
    static float CalculateAngle(const engine::Quaternion& a, const engine::Quaternion& b);
    // 1 or -1 by the side of forward the target lies on around up; 0 when aligned.
    static float ChaseAngle(engine::Vector3 forward, engine::Vector3 targetDir, engine::Vector3 up);

    // The normalised scroll position that centres a point of the content (measured from its
    // lower-left corner) or an item of the list. An axis that does not scroll, or whose content fits
    // the viewport, keeps its current value.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& view, engine::Vector2 focusPoint);
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& view,
                                                          const engine::RectTransform& item);
    static void FocusAtPoint(engine::ScrollRect& view, engine::Vector2 focusPoint);
    // Also logs the position.
    static void FocusOnItem(engine::ScrollRect& view, const engine::RectTransform& item);

    // Eases the scroll position out to the target in real time (so it runs while the game is paused);
    // a speed of 0 or less snaps to the target. Ends at once when the view is gone.
    static engine::Routine LerpToScrollPositionSequence(engine::Ref<engine::ScrollRect> view, engine::Vector2 target,
                                                        float speed);
    static engine::Routine FocusAtPointSequence(engine::Ref<engine::ScrollRect> view, engine::Vector2 focusPoint,
                                                float speed);
    static engine::Routine FocusOnItemSequence(engine::Ref<engine::ScrollRect> view,
                                               engine::Ref<engine::RectTransform> item, float speed);

    // The T on the highest ancestor that has one; the object itself is not examined.
    template <class T>
    static T* GetTopmostParentComponent(const engine::Transform& transform) {
        T* found = nullptr;
        for (engine::Transform* parent = transform.parent(); parent; parent = parent->parent())
            if (T* component = parent->GetComponent<T>()) found = component;
        return found;
    }
};

}  // namespace QuavGame::Ultilities
