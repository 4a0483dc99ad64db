#include "platform/render/sprite_renderer.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return Renderer::localBounds();
    const float units = sprite_->pixelsPerUnit();
    const Vector2 size{sprite_->width() / units, sprite_->height() / units};
    const Vector2 pivot = sprite_->pivot();
    return Bounds({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0}, {size.x, size.y, 0});
}

}  // namespace engine
