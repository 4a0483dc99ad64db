#include "platform/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Builds from components that are already unit length, skipping the constructor's check.
Quaternion Raw(float x, float y, float z, float w) {
    Quaternion q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

// Rotation from the columns of an orthonormal basis (right, up, forward).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    if (trace > 0) {
        const float s = 0.5f / std::sqrt(trace + 1);
        return {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    }
    if (m00 > m11 && m00 > m22) {
        const float s = 2 * std::sqrt(1 + m00 - m11 - m22);
        return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        const float s = 2 * std::sqrt(1 + m11 - m00 - m22);
        return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    const float s = 2 * std::sqrt(1 + m22 - m00 - m11);
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Quaternion::Dot(a, b);
    if (cosine < 0) {
        b = Raw(-b.x, -b.y, -b.z, -b.w);
        cosine = -cosine;
    }
    float weightA = 1 - t;
    float weightB = t;
    // Nearly equal orientations: the sine below vanishes, and a normalised lerp is exact enough.
    if (cosine < 0.9995f) {
        const float theta = std::acos(cosine);
        const float sine = std::sin(theta);
        weightA = std::sin((1 - t) * theta) / sine;
        weightB = std::sin(t * theta) / sine;
    }
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped = 0;  // -tiny + 360 can round up to 360
    return wrapped + 0.0f;                // turns -0 into 0
}

}  // namespace

Quaternion::Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) { Normalize(); }

void Quaternion::Normalize() {
    const float sqr = x * x + y * y + z * z + w * w;
    if (sqr < 1e-12f) {
        *this = Identity();
        return;
    }
    if (std::fabs(sqr - 1) <= 1e-6f) return;
    const float inverse = 1 / std::sqrt(sqr);
    x *= inverse;
    y *= inverse;
    z *= inverse;
    w *= inverse;
}

Quaternion Quaternion::Normalized() const {
    Quaternion copy = *this;
    copy.Normalize();
    return copy;
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return Raw(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
               a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twice = Vector3::Cross(axis, point) * 2;
    return point + twice * rotation.w + Vector3::Cross(axis, twice);
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * kDeg2Rad * 0.5f;
    const float hy = yDegrees * kDeg2Rad * 0.5f;
    const float hz = zDegrees * kDeg2Rad * 0.5f;
    const Quaternion qx = Raw(std::sin(hx), 0, 0, std::cos(hx));
    const Quaternion qy = Raw(0, std::sin(hy), 0, std::cos(hy));
    const Quaternion qz = Raw(0, 0, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Quaternion Quaternion::Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Entries of the rotation matrix Ry * Rx * Rz that the three angles are read from.
    const float sinX = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) < 0.99999f) {
        ex = std::asin(sinX);
        ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        // Pitched straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        ex = std::copysign(kPi / 2, sinX);
        ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        ez = 0;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero()) return Identity();
    const float half = degrees * kDeg2Rad * 0.5f;
    const float sine = std::sin(half);
    return Raw(unit.x * sine, unit.y * sine, unit.z * sine, std::cos(half));
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalized();
    const float w = std::clamp(q.w, -1.0f, 1.0f);
    degrees = 2 * std::acos(w) * kRad2Deg;
    const float sine = std::sqrt(std::max(0.0f, 1 - w * w));
    if (sine < 1e-6f) {
        axis = Vector3::right();
        if (degrees < 1e-3f) degrees = 0;
        return;
    }
    axis = Vector3{q.x, q.y, q.z} / sine;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::zero()) return Identity();
    const Vector3 right = Vector3::Cross(up.Normalized(), f).Normalized();
    if (right == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return Identity();
    const float cosine = Vector3::Dot(a, b);
    if (cosine >= 1 - 1e-6f) return Identity();
    if (cosine <= -1 + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to them.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        axis.Normalize();
        return Raw(axis.x, axis.y, axis.z, 0);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    return {axis.x, axis.y, axis.z, 1 + cosine};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqr = Dot(q, q);
    if (sqr < 1e-12f) return Identity();
    return Raw(-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr);
}

float Quaternion::Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // atan2 on the relative rotation stays accurate for tiny angles, where acos of a dot does not.
    const Quaternion relative = Inverse(a) * b;
    const float sine = std::sqrt(relative.x * relative.x + relative.y * relative.y + relative.z * relative.z);
    return 2 * std::atan2(sine, std::fabs(relative.w)) * kRad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    const float weightA = 1 - t;
    const float weightB = t * sign;
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
