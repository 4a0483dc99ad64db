#pragma once
// Scalar helpers used across gameplay code: clamping, interpolation, angle arithmetic, rounding,
// damping and 2D Perlin noise. Angles are in degrees.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/math/math_constants.h"

namespace engine::Mathf {

inline constexpr float PI = kPi;
inline constexpr float Deg2Rad = kDeg2Rad;
inline constexpr float Rad2Deg = kRad2Deg;
// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b as a fraction in [0, 1]; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

// t wrapped into [0, length): negative t wraps from the top (Repeat(-1, 3) is 2).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// Lerp that takes the short way round the circle.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// current moved towards target by at most maxDelta (a negative delta moves away).
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Hermite ease between from and to; t is clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring towards target, reaching it in about smoothTime seconds; currentVelocity
// carries the spring's state between calls. A frame with no elapsed time changes nothing.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// True when a and b differ by no more than float rounding at their magnitude.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

namespace detail {
inline int SaturatingToInt(float integral) {
    if (std::isnan(integral)) return 0;
    if (integral >= 2147483648.0f) return INT_MAX;
    if (integral <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(integral);
}
}  // namespace detail

// Float to int conversions that saturate at the int range; NaN gives 0. RoundToInt sends halves to
// the even neighbour (2.5 gives 2, 3.5 gives 4).
inline int RoundToInt(float f) { return detail::SaturatingToInt(std::nearbyint(f)); }
inline int FloorToInt(float f) { return detail::SaturatingToInt(std::floor(f)); }
inline int CeilToInt(float f) { return detail::SaturatingToInt(std::ceil(f)); }

// Classic 2D gradient noise in [0, 1]: smooth, the same for the same inputs on every run, and 0.5
// at whole-number coordinates. Non-finite coordinates give 0.5.
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
