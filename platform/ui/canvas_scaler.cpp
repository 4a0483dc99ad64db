#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    reference_resolution_ = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    RefreshCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (factor <= 0) return;
    constant_factor_ = factor;
    RefreshCanvas();
}

float CanvasScaler::ScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constant_factor_;
    // Blend in log space, so a screen twice as wide and half as high scales by 1 at match 0.5.
    const float log_width = std::log2(static_cast<float>(Screen::width()) / reference_resolution_.x);
    const float log_height = std::log2(static_cast<float>(Screen::height()) / reference_resolution_.y);
    return std::exp2(log_width + (log_height - log_width) * match_);
}

void CanvasScaler::RefreshCanvas() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace engine
