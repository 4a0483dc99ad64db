#pragma once
// The device screen: size in pixels, dots per inch, the native resolution and the safe area (the part
// not covered by a notch or rounded corners). Headless, so tests and the host set every value; a
// simulated cut-out shrinks the safe area the way a phone's notch would.
#include "platform/math/rect.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

// Insets in pixels from each screen edge that the device reserves (notch, home indicator).
struct ScreenCutout {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool operator==(const ScreenCutout&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The native panel resolution, independent of the resolution the game renders at.
    static Resolution currentResolution();
    // Screen minus the simulated cut-out, in pixels from the bottom-left corner.
    static Rect safeArea();

    // Rendering resolution; values below one pixel are raised to one.
    static void SetResolution(int width, int height);
    // Host and test set-up: the device's native panel, which also becomes the rendering resolution.
    static void SetNativeResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetCutout(const ScreenCutout& cutout);
    static ScreenCutout cutout();
};

}  // namespace engine
