#pragma once
// Seedable, deterministic random numbers (PCG32), so a test can replay exactly what the game drew.
// Code takes a Random& where it can; Random::Global() is the process-wide default source, used from
// the main thread only, which tests reseed or replace.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

class Random {
public:
    // Seeded from the system's entropy source.
    Random();
    explicit Random(uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included; min when max is not above it.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float Value();

    // Uniform over the disc, the ball and the sphere of radius 1.
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    // Uniform random permutation (Fisher-Yates).
    template <class T>
    void Shuffle(std::span<T> items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        Shuffle(std::span<T>(items));
    }

    static Random& Global();
    // Draws that only change how things look or sound, apart from the global stream, so they never
    // move the draws a seed gives the game.
    static Random& Cosmetic();
    static void SetGlobalSeed(uint64_t seed) { Global() = Random(seed); }

private:
    uint32_t NextUInt32();
    // Uniform in [0, bound) without modulo bias; bound must be above 0.
    uint32_t Below(uint32_t bound);

    uint64_t state_ = 0;
};

}  // namespace engine
