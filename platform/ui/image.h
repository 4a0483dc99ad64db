#pragma once
// A sprite drawn in a rectangle, tinted by the colour; a filled image shows only fillAmount of itself
// (progress bars, countdown rings).
#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType type = ImageType::Simple;
    float fillAmount() const { return fill_amount_; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // The sprite's size is the preferred size.
    LayoutSizes layoutSizes() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    float fill_amount_ = 1;
};

}  // namespace engine
