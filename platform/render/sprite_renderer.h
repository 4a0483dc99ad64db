#pragma once
// Draws a sprite in the object's plane, tinted by the colour; its bounds are the sprite's area in
// world units around the pivot.
#include <memory>
#include <utility>

#include "platform/math/color.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    // The tint, separate from the material's colour; white until set.
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // The sprite's box (pixels over pixels per unit, flat in z), or the set bounds without a sprite.
    Bounds localBounds() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace engine
