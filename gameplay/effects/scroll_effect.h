#pragma once
// Scrolls a raw image's texture: its UV rectangle moves by (x, y) texture units per second.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine {
class RawImage;
}

class ScrollEffect : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> img;
    float x = 0;
    float y = 0;

    void Start() override;
    void Update() override;
};
