#pragma once
// A colour ramp over [0, 1]: colour keys and alpha keys, each at its own time. Blend mode blends
// linearly between neighbouring keys; fixed mode jumps, giving the first key at or after the time.
// Before the first key and after the last the end keys hold.
#include <vector>

#include "platform/math/color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is ignored; alpha comes from the alpha keys
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // Opaque white over the whole range.
    Gradient();

    const std::vector<GradientColorKey>& colorKeys() const { return color_keys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alpha_keys_; }
    // Times are clamped to [0, 1] and the keys sorted by time. No colour keys reads as white, no
    // alpha keys as opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> color_keys_;
    std::vector<GradientAlphaKey> alpha_keys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
