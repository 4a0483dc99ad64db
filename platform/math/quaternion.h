#pragma once
// Unit quaternion for rotations. Angles are in degrees. Euler angles apply Z first, then X, then Y
// (q = qY * qX * qZ), so yaw turns the already pitched and rolled object. Rotating forward() by
// Euler(0, 90, 0) gives right().
#include "platform/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    // Normalises the components; an all-zero quaternion becomes the identity.
    Quaternion(float x_, float y_, float z_, float w_);

    static constexpr Quaternion Identity() { return {}; }

    // Renormalises in place (cheap when the quaternion is already unit length).
    void Normalize();
    Quaternion Normalized() const;

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees);
    // Euler angles that rebuild this rotation through Euler(), each in [0, 360).
    Vector3 EulerAngles() const;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Angle in [0, 360] and unit axis; the identity gives angle 0 around right().
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // Rotation whose forward axis points along `forward` and whose up axis lies as close to `up` as
    // possible. A zero forward gives the identity; a forward parallel to up (or a zero up) still gives
    // a rotation that points forward along `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // Shortest rotation that turns direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b);
    // Angle in degrees between two orientations (0 to 180).
    static float Angle(Quaternion a, Quaternion b);
    // Spherical and normalised linear interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    constexpr bool operator==(const Quaternion&) const = default;
};

// Applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion rotation, Vector3 point);

}  // namespace engine
