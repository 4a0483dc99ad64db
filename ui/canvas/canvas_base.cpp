/*
 * Derives a scaler match from the aspect, applies it once in Awake and logs it. Call
 * SetMatchScaleByScreen again if the screen changes shape.
 */
#include "ui/canvas/canvas_base.h"

#include "foundation/core/quav_helper.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace QuavGame::Ultilities {

namespace {

float ScreenAspect() {
    if (engine::Camera* main = engine::Camera::main()) return main->aspect();
    const int height = engine::Screen::height();
    // A screen without height gives aspect 0, which maps to match 0, instead of a division by
    // zero.
    return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.0f;
}

}  // namespace

// The tests run from widest down: 16:9 (1.78) gives 0.5625, 16:10 gives 0.1, 3:2 gives 0.5625 and
// 4:3 gives 0.
float MatchForAspect(float aspect) {
    const double wide = aspect;
    if (wide >= 1.7) return 0.5625f;
    if (wide > 1.6) return 0.1f;
    if (aspect >= 1.5f) return 0.5625f;
    return 0;
}

void CanvasBase::Awake() {
    canvasScaler = GetComponent<engine::CanvasScaler>();
    SetMatchScaleByScreen();
}

void CanvasBase::SetMatchScaleByScreen() {
    const float match = MatchForAspect(ScreenAspect());
    if (engine::CanvasScaler* scaler = canvasScaler.get()) scaler->SetMatchWidthOrHeight(match);
    QuavHelper::LogGame("Set Screen Scale : " + engine::text::Float(match), LOGTYPE::Normal);
}

}  // namespace QuavGame::Ultilities
