#include "platform/ui/image.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) { fill_amount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->width());
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->height());
}

LayoutSizes Image::layoutSizes() const {
    LayoutSizes sizes;
    if (sprite_) sizes.preferred = {sprite_->width(), sprite_->height()};
    return sizes;
}

}  // namespace engine
