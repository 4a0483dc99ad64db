#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"

namespace engine {

Canvas* Graphic::canvas() const { return CanvasOf(gameObject()); }

EventHandle Graphic::RegisterDirtyLayoutCallback(const Object& owner, std::function<void()> callback) {
    return layout_dirty_.Subscribe(owner, std::move(callback));
}

}  // namespace engine
