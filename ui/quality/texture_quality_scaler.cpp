/*
 * Maps the scaler's current level to a global mipmap limit: the constructor fixes the level and
 * bound ranges, OnLevel turns a level into skipped mips, and the enable and disable hooks save and
 * restore the limit.
 */
#include "ui/quality/texture_quality_scaler.h"

#include <algorithm>

#include "platform/render/quality_settings.h"

namespace QuavGame::Ultilities {

TextureQualityScaler::TextureQualityScaler() {
    visualImpact = engine::ScalerVisualImpact::High;
    target = engine::ScalerTarget::GPU;
    maxLevel = 4;
    minBound = 0;
    maxBound = 4;
}

void TextureQualityScaler::OnEnabled() { defaultMipmapLimit_ = engine::QualitySettings::globalTextureMipmapLimit(); }

void TextureQualityScaler::OnDisabled() { engine::QualitySettings::SetGlobalTextureMipmapLimit(defaultMipmapLimit_); }

void TextureQualityScaler::OnLevel() {
    const float scale = static_cast<float>(maxLevel - currentLevel()) / static_cast<float>(maxLevel);
    // scale_ starts at 1, so a first call at level 0 writes nothing.
    if (scale == scale_) return;
    scale_ = scale;
    // Skip mip levels within the bounds: none at full quality, maxBound at the lowest.
    const int skipped = static_cast<int>(maxBound) - static_cast<int>((maxBound - minBound) * scale);
    // Level 1 of 4 gives scale 0.75, so 4 - 3 = 1 level is skipped.
    engine::QualitySettings::SetGlobalTextureMipmapLimit(std::clamp(skipped, static_cast<int>(minBound), static_cast<int>(maxBound)));
}

}  // namespace QuavGame::Ultilities
