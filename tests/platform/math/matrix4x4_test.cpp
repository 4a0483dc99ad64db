#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/math/matrix4x4.h"
#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

void ExpectIdentity(const Matrix4x4& m) {
    const Matrix4x4 identity = Matrix4x4::Identity();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], identity.m[i], 1e-4f) << "element " << i;
}

TEST(Matrix4x4Test, TRSScalesThenRotatesThenMoves) {
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    EXPECT_VEC_NEAR(m.MultiplyPoint3x4(Vector3::forward()), Vector3(12, 0, 0), 1e-5f);
    EXPECT_VEC_NEAR(m.MultiplyPoint(Vector3::forward()), Vector3(12, 0, 0), 1e-5f);
    EXPECT_VEC_NEAR(m.MultiplyVector(Vector3::forward()), Vector3(2, 0, 0), 1e-5f);
    // Column-major storage: the translation sits in the last column.
    EXPECT_EQ(m.m[12], 10);
    EXPECT_EQ(m.GetColumn(3), Vector4(10, 0, 0, 1));
    EXPECT_EQ(m(0, 3), 10);
    // The named builders agree with TRS.
    const Matrix4x4 composed =
        Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale({2, 2, 2});
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], m.m[i], 1e-5f);
}

TEST(Matrix4x4Test, InverseUndoesTransforms) {
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 40, 50), {2, 0.5f, 3}),
        Matrix4x4::TRS({-100, 20, 5}, Quaternion::Euler(-80, 170, 10), {1, 1, 1}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Identity(),
    };
    for (const Matrix4x4& m : cases) {
        ExpectIdentity(m * m.Inverse());
        ExpectIdentity(m.Inverse() * m);
    }
    const Matrix4x4 trs = cases[0];
    EXPECT_VEC_NEAR(trs.Inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4({7, 8, 9})), Vector3(7, 8, 9), 1e-4f);
}

TEST(Matrix4x4Test, SingularInverseIsZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.Inverse(), Matrix4x4{});
    EXPECT_EQ(Matrix4x4{}.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4Test, TransposeAndColumns) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(i);
    const Matrix4x4 t = m.Transpose();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) EXPECT_EQ(t(row, column), m(column, row));
    m.SetColumn(2, {1, 2, 3, 4});
    EXPECT_EQ(m.GetColumn(2), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m(1, 2), 2);
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
    EXPECT_THROW(m.SetColumn(-1, {}), std::out_of_range);
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarPlanes) {
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1, 1e-4f);
    // At 90 degrees the top edge of the near plane is as high as the plane is far.
    EXPECT_NEAR(p.MultiplyPoint({0, 1, -1}).y, 1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({2, 0, -1}).x, 1, 1e-5f);
}

TEST(Matrix4x4Test, LookAtPlacesAndAims) {
    const Matrix4x4 m = Matrix4x4::LookAt({0, 0, -10}, {10, 0, -10}, Vector3::up());
    EXPECT_VEC_NEAR(m.MultiplyPoint3x4(Vector3::zero()), Vector3(0, 0, -10), 1e-5f);
    EXPECT_VEC_NEAR(m.MultiplyVector(Vector3::forward()), Vector3::right(), 1e-5f);
    EXPECT_VEC_NEAR(m.MultiplyVector(Vector3::up()), Vector3::up(), 1e-5f);
}

}  // namespace
}  // namespace engine
