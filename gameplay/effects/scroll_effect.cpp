#include "gameplay/effects/scroll_effect.h"

#include "platform/core/time.h"
#include "platform/ui/raw_image.h"

void ScrollEffect::Start() { img = GetComponent<engine::RawImage>(); }

void ScrollEffect::Update() {
    engine::RawImage* image = img.get();
    if (!image) return;
    const float dt = engine::Time::deltaTime();
    image->uvRect.x += x * dt;
    image->uvRect.y += y * dt;
}
