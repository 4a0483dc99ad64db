#pragma once
// Lowers texture resolution as the device asks for lighter work: adaptive-performance level 0 keeps
// full-resolution textures, each level up skips one more mip level, up to 4. Enabling remembers the
// global mipmap limit and disabling puts it back.
#include "platform/render/adaptive_performance.h"

namespace QuavGame::Ultilities {

class TextureQualityScaler : public engine::AdaptivePerformanceScaler {
public:
    TextureQualityScaler();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLevel() override;

private:
    int defaultMipmapLimit_ = 0;
    float scale_ = 1;  // share of full quality: 1 at level 0, 0 at the highest level
};

}  // namespace QuavGame::Ultilities
