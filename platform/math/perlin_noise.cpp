#include <array>
#include <cstdint>

#include "platform/math/mathf.h"

namespace engine::Mathf {
namespace {

// A fixed shuffle of 0..255, repeated once so lookups of lattice index + 1 need no wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> values{};
    for (int i = 0; i < 256; ++i) values[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        const uint8_t swap = values[i];
        values[i] = values[j];
        values[j] = swap;
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = values[i & 255];
    return doubled;
}

constexpr std::array<uint8_t, 512> kPermutation = MakePermutation();

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Dot product of the offset with one of eight gradient directions chosen by the hash.
float Gradient(uint8_t hash, float dx, float dy) {
    switch (hash & 7) {
        case 0: return dx + dy;
        case 1: return -dx + dy;
        case 2: return dx - dy;
        case 3: return -dx - dy;
        case 4: return dx;
        case 5: return -dx;
        case 6: return dy;
        default: return -dy;
    }
}

// Lattice cell of a coordinate, wrapped into 0..255, and the offset inside it.
int Cell(float coordinate, float& offset) {
    const double floored = std::floor(static_cast<double>(coordinate));
    offset = static_cast<float>(static_cast<double>(coordinate) - floored);
    return static_cast<int>(floored - 256.0 * std::floor(floored / 256.0)) & 255;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx, fy;
    const int ix = Cell(x, fx);
    const int iy = Cell(y, fy);
    const auto& p = kPermutation;
    const uint8_t h00 = p[p[ix] + iy];
    const uint8_t h10 = p[p[ix + 1] + iy];
    const uint8_t h01 = p[p[ix] + iy + 1];
    const uint8_t h11 = p[p[ix + 1] + iy + 1];
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float bottom = LerpUnclamped(Gradient(h00, fx, fy), Gradient(h10, fx - 1, fy), u);
    const float top = LerpUnclamped(Gradient(h01, fx, fy - 1), Gradient(h11, fx - 1, fy - 1), u);
    const float noise = LerpUnclamped(bottom, top, v);  // within [-1, 1]
    return Clamp01((noise + 1) * 0.5f);
}

}  // namespace engine::Mathf
