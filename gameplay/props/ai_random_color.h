#pragma once
// A traffic car's colour: at creation one of `colors`, picked at random, is given to every renderer of
// all its levels of detail. Without colours the car keeps its own.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace QuavGame::Ultilities {

class AIRandomColor : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> allLod;
    std::vector<engine::Color> colors;

    void Awake() override;
};

}  // namespace QuavGame::Ultilities
