#include "platform/math/color.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = std::max({rgb.r, rgb.g, rgb.b});
    const float min = std::min({rgb.r, rgb.g, rgb.b});
    const float range = max - min;
    v = max;
    s = max > 0 ? range / max : 0;
    if (range <= 0) {
        h = 0;
        return;
    }
    float sector;
    if (max == rgb.r)
        sector = (rgb.g - rgb.b) / range;
    else if (max == rgb.g)
        sector = (rgb.b - rgb.r) / range + 2;
    else
        sector = (rgb.r - rgb.g) / range + 4;
    h = sector / 6;
    if (h < 0) h += 1;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    h -= std::floor(h);
    const float scaled = h * 6;
    const float sector = std::floor(scaled);
    const float fraction = scaled - sector;
    const float p = v * (1 - s);
    const float q = v * (1 - s * fraction);
    const float t = v * (1 - s * (1 - fraction));
    switch (static_cast<int>(sector)) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace engine
