#pragma once
// Constants shared by the vector, quaternion and scalar helpers.

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Degrees per radian as the game's angle and stunt code has always written it. It is not kRad2Deg
// (that one is a float quotient, 57.2957764), and stunt counts and angles depend on the exact value;
// as a float it is 57.29578f.
inline constexpr double kDegreesPerRadian = 57.29578;
// Below this length a vector has no usable direction and normalises to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;
// Below this product of lengths two vectors have no usable angle between them.
inline constexpr float kAngleEpsilon = 1e-15f;

}  // namespace engine
