#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/quaternion.h"
#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

TEST(QuaternionTest, EulerTurnsAxesTheEngineWay) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw right
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},   // pitch nose down
        {{0, 0, 90}, Vector3::right(), Vector3::up()},       // roll
        // Order Z, then X, then Y: the pitch happens before the yaw ...
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // ... and the roll before the pitch.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
    };
    for (const Case& c : cases) EXPECT_VEC_NEAR(Quaternion::Euler(c.euler) * c.input, c.expected, kTolerance);
    EXPECT_EQ(Quaternion::Euler(1, 2, 3), Quaternion::Euler(Vector3(1, 2, 3)));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 euler;
        Vector3 expected;  // the canonical angles, each in [0, 360)
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 40, 50}, {30, 40, 50}},
        {{-30, -40, -50}, {330, 320, 310}},
        {{10, 370, 720}, {10, 10, 0}},
        {{80, 200, 300}, {80, 200, 300}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.euler).EulerAngles();
        EXPECT_VEC_NEAR(angles, c.expected, 2e-3f) << "from " << ::testing::PrintToString(c.euler);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0);
            EXPECT_LT(angles[axis], 360);
        }
    }
}

TEST(QuaternionTest, EulerAnglesRebuildTheRotationAtGimbalLock) {
    for (const Vector3 euler : {Vector3(90, 30, 20), Vector3(-90, 10, 70), Vector3(270, 0, 45)}) {
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 angles = q.EulerAngles();
        EXPECT_SAME_ROTATION(Quaternion::Euler(angles), q, 0.05f);
        EXPECT_TRUE(std::fabs(angles.x - 90) < 0.01f || std::fabs(angles.x - 270) < 0.01f) << angles.x;
    }
}

TEST(QuaternionTest, ConstructorNormalises) {
    const Quaternion q(0, 0, 0, 2);
    EXPECT_EQ(q, Quaternion::Identity());
    const Quaternion scaled(0, 3, 0, 4);
    EXPECT_NEAR(scaled.y, 0.6f, kTolerance);
    EXPECT_NEAR(scaled.w, 0.8f, kTolerance);
    EXPECT_EQ(Quaternion(0, 0, 0, 0), Quaternion::Identity());
}

TEST(QuaternionTest, RotatesVectorsAndComposesRightToLeft) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    EXPECT_VEC_NEAR(yaw * Vector3(1, 2, 3), Vector3(3, 2, -1), kTolerance);
    // yaw * pitch: pitch first, then yaw.
    EXPECT_VEC_NEAR((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up()), kTolerance);
    EXPECT_VEC_NEAR((yaw * pitch) * Vector3::up(), Vector3::right(), kTolerance);
    EXPECT_VEC_NEAR(Quaternion::Inverse(yaw) * (yaw * Vector3(4, 5, 6)), Vector3(4, 5, 6), 1e-4f);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::Identity());
}

TEST(QuaternionTest, ToAngleAxis) {
    float angle = -1;
    Vector3 axis;
    Quaternion::AngleAxis(120, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120, 1e-3f);
    EXPECT_VEC_NEAR(axis, Vector3::forward(), kTolerance);
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(axis, Vector3::right());
}

TEST(QuaternionTest, LookRotation) {
    struct Case {
        Vector3 forward, up;
    };
    const Case cases[] = {
        {{1, 0, 0}, Vector3::up()},
        {{0, 0, -3}, Vector3::up()},
        {{1, 2, 3}, Vector3::up()},
        {{1, 0, 1}, {0, 1, 1}},        // up not perpendicular to forward
        {{0, 5, 0}, Vector3::up()},    // forward parallel to up
        {{0, -1, 0}, Vector3::up()},   // forward opposite to up
        {{1, 0, 0}, Vector3::zero()},  // no up at all
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
        EXPECT_VEC_NEAR(q * Vector3::forward(), c.forward.Normalized(), 1e-5f);
        EXPECT_FALSE(std::isnan(q.x + q.y + q.z + q.w));
        // The up axis leans towards the requested up whenever that is possible.
        if (Vector3::Cross(c.forward, c.up).SqrMagnitude() > 0) {
            EXPECT_GT(Vector3::Dot(q * Vector3::up(), c.up), 0);
        }
    }
    EXPECT_VEC_NEAR(Quaternion::LookRotation({1, 0, 0}) * Vector3::up(), Vector3::up(), kTolerance);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::Identity());
}

TEST(QuaternionTest, FromToRotation) {
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3(1, 2, 3), Vector3(-3, 1, 0.5f)},
        {Vector3::up(), Vector3::down()},  // opposite directions
        {Vector3::right(), Vector3::left()},
        {Vector3(2, 0, 0), Vector3(5, 0, 0)},
    };
    for (const auto& [from, to] : cases)
        EXPECT_VEC_NEAR(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized(), 1e-5f);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::Identity());
}

TEST(QuaternionTest, AnglesAndInterpolation) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, a), 0, 1e-3f);
    // A tiny angle is still measured, not rounded to zero.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 10.05f, 0)), 0.05f, 5e-3f);
    // q and -q are the same orientation.
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0, 1e-3f);

    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0), 1e-2f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 2), b, 1e-2f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, b, 0), a, 1e-2f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, b, 1), b, 1e-2f);
    // Both take the short way even when the second is stored with the opposite sign.
    const Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::Euler(0, 55, 0), 1e-2f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, negatedB, 0.5f), Quaternion::Euler(0, 55, 0), 1e-2f);

    EXPECT_SAME_ROTATION(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 40, 0), 1e-2f);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 500), b);
    EXPECT_SAME_ROTATION(Quaternion::RotateTowards(a, b, -10), Quaternion::Euler(0, 0, 0), 1e-2f);
}

}  // namespace
}  // namespace engine
