#pragma once
// A texture drawn in a rectangle, showing the part of it given by uvRect (ad creatives, previews).
#include <memory>

#include "platform/math/rect.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    Rect uvRect{0, 0, 1, 1};

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
