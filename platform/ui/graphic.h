#pragma once
// Base of everything a canvas draws (images, texts): a colour, whether it catches pointer events, and
// the layout-dirty callbacks raised when a change may alter its size.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/math/color.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Off: pointer events pass through to whatever lies below.
    bool raycastTarget = true;

    RectTransform& rectTransform() const { return RectTransformOf(gameObject()); }
    // The nearest enabled canvas on this object or above, or null.
    Canvas* canvas() const;

    // The callback is dropped when its owner is destroyed.
    EventHandle RegisterDirtyLayoutCallback(const Object& owner, std::function<void()> callback);
    void UnregisterDirtyLayoutCallback(EventHandle handle) { layout_dirty_.Unsubscribe(handle); }
    void SetLayoutDirty() { layout_dirty_.Invoke(); }

    void Awake() override { RectTransformOf(gameObject()); }

private:
    Color color_ = Color::white();
    Event<> layout_dirty_;
};

}  // namespace engine
