/*
 * Watches one UI rectangle and, when it moves or changes size, derives the orientation and the
 * long-to-short ratio from it, picks a scaler match from the ratio rows and raises the size and
 * aspect-band events. Awake finds the rectangle and the scaler; LateUpdate does nothing without a
 * rectangle. The orientation and the UIScreenRect are static, so every instance writes the same
 * ones.
 */
#include "ui/quality/screen_utils.h"

#include <cmath>
#include <numeric>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"

namespace {

constexpr float kSame = 0.00001f;

bool Near(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y) < kSame; }

const char* OrientationName(ScreenUtils::Orientation orientation) {
    return orientation == ScreenUtils::Orientation::Landscape ? "Landscape" : "Portrait";
}

}  // namespace

// std::gcd gives 0 only when both inputs are 0; returning 1 keeps the caller's division valid. For
// 1920 and 1080 it gives 120, which reduces the screen to 16:9.
int ScreenUtils::Factor(int a, int b) {
    const int g = std::gcd(a, b);
    return g == 0 ? 1 : g;
}

// References that are already set are kept. The search stops at the first RectTransform child, so
// sibling order decides which one is watched.
void ScreenUtils::Awake() {
    if (!uiRectTransform) uiRectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (!uiRectTransform)
        for (engine::Transform* child : transform().children())
            if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) {
                uiRectTransform = rect;
                break;
            }
    if (!canvasScaler) canvasScaler = GetComponent<engine::CanvasScaler>();
}

void ScreenUtils::LateUpdate() {
    const engine::RectTransform* watched = uiRectTransform.get();
    if (!watched) return;
    const engine::Rect rect = watched->rect();
    if (Near(rect.size(), uiRect.size()) && Near({rect.x, rect.y}, {uiRect.x, uiRect.y})) return;
    // Stored before the emptiness test, so a collapsed rectangle is remembered but not processed.
    // That test also keeps a zero side out of the division for screenRatio.
    uiRect = rect;
    if (rect.width > 0 && rect.height > 0) UpdateUIScreenRect();
}

void ScreenUtils::UpdateUIScreenRect() {
    uiScreenRect.size = uiRect.size();
    uiScreenRect.position = {uiRect.x, uiRect.y};
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const float g = static_cast<float>(Factor(width, height));
    const engine::Vector2 size = uiScreenRect.size;
    currentOrientation = size.x > size.y ? Orientation::Landscape : Orientation::Portrait;
    // Longer side over shorter, so never below 1: 1080 by 1920 and 1920 by 1080 both give about
    // 1.78.
    screenRatio = std::max(size.x, size.y) / std::min(size.x, size.y);
    uiScreenRect.ratio = currentOrientation == Orientation::Landscape ? engine::Vector2{width / g, height / g}
                                                                      : engine::Vector2{height / g, width / g};
    CheckScaleRatio();
    onSizeChanged.Invoke(size.x, size.y);
}

// Needs rows in ascending ratio. A screen taller than wide takes the last row below screenRatio,
// another screen the first row at or above it. With rows 4:3, 16:9 and 18:9 and a ratio of 1.9,
// the first case picks 16:9 and the second 18:9. When no row fits, the last one is used.
void ScreenUtils::CheckScaleRatio() {
    if (!deviceScreenRatioScales.empty()) {
        const DeviceScreenRatioScale* chosen = nullptr;
        if (engine::Screen::width() < engine::Screen::height()) {
            for (const DeviceScreenRatioScale& row : deviceScreenRatioScales)
                if (row.ratioScale() < screenRatio) chosen = &row;
        } else {
            for (const DeviceScreenRatioScale& row : deviceScreenRatioScales)
                if (row.ratioScale() >= screenRatio) {
                    chosen = &row;
                    break;
                }
        }
        if (!chosen) chosen = &deviceScreenRatioScales.back();
        if (engine::CanvasScaler* scaler = canvasScaler.get()) scaler->SetMatchWidthOrHeight(chosen->scale);
        engine::Log::Info(std::string("Screen ") + OrientationName(currentOrientation) + " scaleRatio " +
                          engine::text::Float(chosen->ratioScale()) + " screenRatio " + engine::text::Float(screenRatio));
    }
    // One band event is raised per call, even when there are no rows: 1.33 raises is129 with 1.12,
    // 1.78 is159 with 1, 2.0 is189 with 0.95 and 2.17 is219 with 0.9.
    const double ratio = screenRatio;
    if (ratio <= 1.44) is129.Invoke(1.12f);
    else if (ratio <= 1.79) is159.Invoke(1.0f);
    else if (ratio <= 2.07) is189.Invoke(0.95f);
    else is219.Invoke(0.9f);
}
