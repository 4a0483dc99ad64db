#include "gameplay/props/ai_random_color.h"

#include "platform/core/random.h"

namespace QuavGame::Ultilities {

void AIRandomColor::Awake() {
    if (colors.empty()) return;
    const engine::Color color =
        colors[static_cast<size_t>(engine::Random::Cosmetic().Range(0, static_cast<int>(colors.size())))];
    for (const engine::Ref<engine::Renderer>& lod : allLod)
        if (engine::Renderer* renderer = lod.get()) renderer->material().SetColor(color);
}

}  // namespace QuavGame::Ultilities
