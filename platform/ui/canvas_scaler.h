#pragma once
// Scales a root canvas: a constant factor, or with the screen size against a reference resolution,
// weighting the width (0) against the height (1) by matchWidthOrHeight.
#include "platform/core/behaviour.h"
#include "platform/math/vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;

    Vector2 referenceResolution() const { return reference_resolution_; }
    // Components below one pixel are raised to one.
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    // Kept within [0, 1]; the canvas is re-sized at once.
    void SetMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize; values of 0 or less are ignored.
    float scaleFactor() const { return constant_factor_; }
    void SetScaleFactor(float factor);

    // The factor for the current screen.
    float ScaleFactor() const;

private:
    void RefreshCanvas();

    Vector2 reference_resolution_{800, 600};
    float match_ = 0;
    float constant_factor_ = 1;
};

}  // namespace engine
