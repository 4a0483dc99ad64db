#pragma once
// Column-major 4x4 float matrix: element (row, column) is m[column * 4 + row]. Points are column
// vectors, so (A * B) * p applies B first.
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    static Matrix4x4 Identity();
    // Translation * rotation * scale: scales, then rotates, then moves a point.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Projection for a camera looking down its -Z, vertical field of view in degrees; maps the view
    // volume between near and far onto clip space with z in [-1, 1].
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // Object-to-world matrix placed at `from` with its forward axis towards `to`.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }

    Vector4 GetColumn(int column) const;
    void SetColumn(int column, Vector4 value);

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: rotation, scale and translation; ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 vector) const;

    // The inverse; the all-zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    bool operator==(const Matrix4x4&) const = default;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
