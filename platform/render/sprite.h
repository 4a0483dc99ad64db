#pragma once
// A picture cut from a texture: the area of the texture it shows, its pivot and its name.
#include <memory>
#include <string>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/render/texture.h"

namespace engine {

class Sprite {
public:
    // The area is clamped to the texture; the pivot is relative to the area ((0.5, 0.5) is its centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& area,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // The whole texture, centred.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixels_per_unit_; }
    float width() const { return rect_.width; }
    float height() const { return rect_.height; }

private:
    Sprite() = default;

    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixels_per_unit_ = 100.0f;
};

}  // namespace engine
