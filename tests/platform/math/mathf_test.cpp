#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/math/mathf.h"

namespace engine {
namespace {

TEST(MathfTest, RepeatAndPingPongWrapNegatives) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const Case cases[] = {
        {0, 3, 0, 0},     {1, 3, 1, 1},    {3, 3, 0, 3},       {4, 3, 1, 2},
        {-1, 3, 2, 1},    {-3, 3, 0, 3},   {-0.5f, 3, 2.5f, 0.5f}, {7.5f, 3, 1.5f, 1.5f},
        {-361, 360, 359, 359},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-4f) << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-4f)
            << "PingPong(" << c.t << ", " << c.length << ")";
    }
}

TEST(MathfTest, AnglesWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    const Case cases[] = {
        {0, 90, 90}, {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180},
        {-720, 45, 45}, {90, -270, 0}, {0, 181, -179},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << "DeltaAngle(" << c.current << ", " << c.target << ")";
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2), -10, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
}

TEST(MathfTest, Interpolation) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0);  // empty range: no division by zero
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 30), 10);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.5f, 0.0f, 3.0f), 0);
    EXPECT_EQ(Mathf::Clamp01(7), 1);
}

TEST(MathfTest, SignAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-2), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0, 0));
}

TEST(MathfTest, IntConversionsSaturate) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-0.4f, 0, -1, 0},
        {1e20f, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN},
        {Mathf::Infinity, INT_MAX, INT_MAX, INT_MAX},
        {Mathf::NegativeInfinity, INT_MIN, INT_MIN, INT_MIN},
        {2147483648.0f, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        {std::nanf(""), 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(MathfTest, SmoothDampSettlesWithoutOvershoot) {
    float velocity = 0;
    float value = 0;
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3f);

    // The speed limit holds.
    velocity = 0;
    const float limited = Mathf::SmoothDamp(0, 1000, velocity, 0.1f, 5, 0.1f);
    EXPECT_LE(limited, 5 * 0.1f + 1e-4f);
}

TEST(MathfTest, SmoothDampIgnoresPausedFrames) {
    float velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, velocity, 0.3f, Mathf::Infinity, 0), 10);
    EXPECT_EQ(velocity, 0);  // not NaN
    velocity = 2;
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, Mathf::Infinity, 0), 3);
    EXPECT_EQ(velocity, 2);
}

TEST(MathfTest, PerlinNoiseIsBoundedSmoothAndRepeatable) {
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float x = i * 0.173f - 17, y = j * 0.131f + 3;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0);
            ASSERT_LE(n, 1);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            // Neighbouring samples are close: the field is continuous.
            ASSERT_NEAR(n, Mathf::PerlinNoise(x + 0.001f, y), 0.01f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    // It actually varies over a good part of its range.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);

    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {3.0f, -7.0f}, {1000.0f, 12.0f}, {-256.0f, 255.0f}})
        EXPECT_NEAR(Mathf::PerlinNoise(x, y), 0.5f, 1e-6f);
    EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(1.5f, 0.5f));
    EXPECT_EQ(Mathf::PerlinNoise(NAN, 1), 0.5f);
}

}  // namespace
}  // namespace engine
