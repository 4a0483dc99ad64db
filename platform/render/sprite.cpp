#include "platform/render/sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& area, Vector2 pivot,
                                       float pixelsPerUnit) {
    std::shared_ptr<Sprite> sprite(new Sprite());
    const float w = texture ? static_cast<float>(texture->width()) : 0.0f;
    const float h = texture ? static_cast<float>(texture->height()) : 0.0f;
    const float x_min = std::clamp(area.xMin(), 0.0f, w);
    const float y_min = std::clamp(area.yMin(), 0.0f, h);
    sprite->rect_ = Rect::MinMaxRect(x_min, y_min, std::clamp(area.xMax(), x_min, w), std::clamp(area.yMax(), y_min, h));
    sprite->pivot_ = pivot;
    sprite->pixels_per_unit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    if (texture) sprite->name_ = texture->name();
    sprite->texture_ = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    const Rect whole = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                               : Rect();
    return Create(std::move(texture), whole);
}

}  // namespace engine
