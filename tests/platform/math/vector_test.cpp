#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

TEST(Vector3Test, ArithmeticAndIndexing) {
    constexpr Vector3 a{1, 2, 3};
    static_assert(a + Vector3::one() == Vector3{2, 3, 4});
    static_assert(2 * a == a * 2 && a * 2 == Vector3{2, 4, 6});
    static_assert(-a == Vector3{-1, -2, -3});
    static_assert(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward());
    Vector3 b = a;
    b += a;
    b /= 2;
    EXPECT_EQ(b, a);
    b[2] = 7;
    EXPECT_EQ(b.z, 7);
    EXPECT_NE(b, a);
    EXPECT_THROW(b[3], std::out_of_range);
    EXPECT_THROW(Vector2{}[-1], std::out_of_range);
}

TEST(Vector3Test, NormalizedIsZeroBelowThreshold) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero());
    EXPECT_VEC_NEAR(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f), 1e-6f);
    Vector3 v{0, 0, -5};
    v.Normalize();
    EXPECT_EQ(v, Vector3::back());
    EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::zero());
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).Normalized(), Vector4::zero());
}

TEST(Vector3Test, Angles) {
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90, 90},
        {Vector3::forward(), Vector3::left(), Vector3::up(), 90, -90},
        {Vector3::forward(), Vector3::back(), Vector3::up(), 180, 180},
        {Vector3::forward(), Vector3(1, 0, 1), Vector3::up(), 45, 45},
        {Vector3::zero(), Vector3::right(), Vector3::up(), 0, 0},
        {Vector3(5, 0, 0), Vector3(5, 0, 0), Vector3::up(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
    }
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-3f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector3Test, ProjectionsAndReflection) {
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
}

TEST(Vector3Test, MovingAndClamping) {
    struct Case {
        Vector3 current, target;
        float maxDelta;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 30, {10, 0, 0}},  // no overshoot
        {{1, 1, 1}, {1, 1, 1}, 5, {1, 1, 1}},     // already there: no division by zero
        {{0, 0, 0}, {10, 0, 0}, -2, {-2, 0, 0}},  // a negative step moves away
    };
    for (const Case& c : cases) EXPECT_VEC_NEAR(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected, 1e-5f);

    EXPECT_VEC_NEAR(Vector3::ClampMagnitude({0, 30, 40}, 5), Vector3(0, 3, 4), 1e-5f);
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 10, 10}, 2), Vector3(10, 10, 10));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 10, 10}, 2), Vector3(20, 20, 20));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
}

TEST(Vector3Test, ConversionsBetweenSizes) {
    EXPECT_EQ(ToVector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(ToVector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(ToVector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
    EXPECT_EQ(ToVector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine
