#pragma once
// Component-wise products of vectors.
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Base {

inline engine::Vector3 Multi(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline engine::Vector3 Multi(engine::Vector3 a, float x, float y, float z) { return {a.x * x, a.y * y, a.z * z}; }
inline engine::Vector2 Multi(engine::Vector2 a, engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace Base
