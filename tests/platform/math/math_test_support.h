#pragma once
// Readable failure output and tolerance comparisons for the math types.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Vector4 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace engine

namespace engine::test {

template <class V>
::testing::AssertionResult Near(const char* actualText, const char* expectedText, const char*, V actual, V expected,
                                float tolerance) {
    if ((actual - expected).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualText << " is " << ::testing::PrintToString(actual) << ", expected "
                                         << expectedText << " = " << ::testing::PrintToString(expected)
                                         << " within " << tolerance;
}

// Same orientation (q and -q count as equal), to within `degrees`.
inline ::testing::AssertionResult SameRotation(const char* actualText, const char* expectedText, const char*,
                                               Quaternion actual, Quaternion expected, float degrees) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualText << " = " << ::testing::PrintToString(actual) << " is "
                                         << angle << " degrees away from " << expectedText << " = "
                                         << ::testing::PrintToString(expected);
}

}  // namespace engine::test

#define EXPECT_VEC_NEAR(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(::engine::test::Near, actual, expected, tolerance)
#define EXPECT_SAME_ROTATION(actual, expected, degrees) \
    EXPECT_PRED_FORMAT3(::engine::test::SameRotation, actual, expected, degrees)
