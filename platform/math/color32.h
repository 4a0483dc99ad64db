#pragma once
// RGBA colour with one byte per channel, as stored in textures and vertex colour streams.
#include <algorithm>
#include <bit>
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

// A channel clamped to [0, 1] and rounded to the nearest byte, half away from zero; NaN gives 0.
// Worked on the float's bits, with no branch and no library call, so a loop over many channels
// (a mesh's colour stream) vectorizes: a non-negative float orders as its bits do, a negative
// one has the sign bit (below 0 as int32), a NaN lies above infinity's bits. Adding just under
// one half rounds the scaled value exactly as lround would.
inline uint8_t ToColor32Channel(float value) {
    constexpr int32_t kOneBits = 0x3F800000, kInfinityBits = 0x7F800000;
    const int32_t bits = std::bit_cast<int32_t>(value);
    int32_t clamped = std::min(std::max(bits, 0), kOneBits);
    clamped &= -static_cast<int32_t>(bits <= kInfinityBits);
    return static_cast<uint8_t>(static_cast<int32_t>(std::bit_cast<float>(clamped) * 255.0f + 0.49999997f));
}

inline Color32 ToColor32(Color c) {
    return {ToColor32Channel(c.r), ToColor32Channel(c.g), ToColor32Channel(c.b), ToColor32Channel(c.a)};
}

constexpr float ToColorChannel(uint8_t value) { return value / 255.0f; }

constexpr Color ToColor(Color32 c) {
    return {ToColorChannel(c.r), ToColorChannel(c.g), ToColorChannel(c.b), ToColorChannel(c.a)};
}

}  // namespace engine
