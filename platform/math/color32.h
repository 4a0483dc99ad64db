#pragma once
// RGBA colour with one byte per channel, as stored in textures and vertex colour streams.
#include <algorithm>
#include <cstdint>

#include "platform/math/color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color32&) const = default;
};

// Channels clamped to [0, 1] and rounded to the nearest byte.
inline Color32 ToColor32(Color c) {
    const auto channel = [](float value) {
        const float clamped = std::min(1.0f, std::max(0.0f, value));  // NaN gives 0
        // Half away from zero, as lround does, without its library call (mesh colour streams
        // convert thousands): the scaled value is in [0, 255], where adding 0.5 in double is exact.
        return static_cast<uint8_t>(static_cast<double>(clamped * 255.0f) + 0.5);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

constexpr Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace engine
