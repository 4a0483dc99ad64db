#include "platform/render/screen.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {
namespace {

// Per-engine screen state, so every test world starts from the default landscape phone.
struct ScreenState : EngineService {
    Resolution rendering{1920, 1080};
    Resolution native{1920, 1080};
    float dpi = 400;
    ScreenCutout cutout;
};

ScreenState& State() { return Engine::Get().Service<ScreenState>(); }

}  // namespace

int Screen::width() { return State().rendering.width; }
int Screen::height() { return State().rendering.height; }
float Screen::dpi() { return State().dpi; }
Resolution Screen::currentResolution() { return State().native; }
ScreenCutout Screen::cutout() { return State().cutout; }

Rect Screen::safeArea() {
    const ScreenState& s = State();
    const float w = static_cast<float>(s.rendering.width);
    const float h = static_cast<float>(s.rendering.height);
    // Insets larger than the screen leave an empty area at the clamped edge, never a negative size.
    const float x_min = std::clamp(s.cutout.left, 0.0f, w);
    const float y_min = std::clamp(s.cutout.bottom, 0.0f, h);
    const float x_max = std::clamp(w - s.cutout.right, x_min, w);
    const float y_max = std::clamp(h - s.cutout.top, y_min, h);
    return Rect::MinMaxRect(x_min, y_min, x_max, y_max);
}

void Screen::SetResolution(int width, int height) {
    State().rendering = {std::max(width, 1), std::max(height, 1)};
}

void Screen::SetNativeResolution(int width, int height) {
    State().native = {std::max(width, 1), std::max(height, 1)};
    SetResolution(width, height);
}

void Screen::SetDpi(float dpi) { State().dpi = std::max(dpi, 0.0f); }

void Screen::SetCutout(const ScreenCutout& cutout) {
    ScreenCutout c = cutout;
    c.left = std::max(c.left, 0.0f);
    c.right = std::max(c.right, 0.0f);
    c.top = std::max(c.top, 0.0f);
    c.bottom = std::max(c.bottom, 0.0f);
    State().cutout = c;
}

}  // namespace engine
