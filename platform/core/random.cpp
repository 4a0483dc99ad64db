#include "platform/core/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

}  // namespace

Random::Random() : Random(EntropySeed()) {}

Random::Random(uint64_t seed) {
    // Mixes the seed in so that neighbouring seeds start far apart.
    NextUInt32();
    state_ += seed;
    NextUInt32();
}

uint32_t Random::NextUInt32() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

uint32_t Random::Below(uint32_t bound) {
    // Multiply-shift with rejection of the few low products that would favour some results.
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt32()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

float Random::Range(float min, float max) {
    if (!(min < max)) return min;
    return std::clamp(min + (max - min) * Value(), min, max);
}

float Random::Value() {
    // 24 random bits: every float in the grid is exact and both 0 and 1 can come up.
    return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777215.0f);
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        // Points of the ball away from its centre, pushed out to the surface, cover it uniformly.
        const Vector3 p = InsideUnitSphere();
        const float sqr = p.SqrMagnitude();
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

Random& Random::Global() {
    static Random global;
    return global;
}

Random& Random::Cosmetic() {
    static Random cosmetic;
    return cosmetic;
}

}  // namespace engine
