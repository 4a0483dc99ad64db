#pragma once
// Unclamped interpolation of the value types a tween can drive (eases such as Back overshoot).
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine::detail {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
// Integers round to the nearest value on the way.
inline int Interpolate(int a, int b, float t) {
    return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color Interpolate(Color a, Color b, float t) { return a + (b - a) * t; }

}  // namespace engine::detail
