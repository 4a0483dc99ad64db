#include "platform/math/gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

::testing::AssertionResult ColorNear(Color actual, Color expected) {
    const float error = std::fmax(std::fmax(std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g)),
                                  std::fmax(std::fabs(actual.b - expected.b), std::fabs(actual.a - expected.a)));
    if (error <= 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << "), expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

// Red at 0.2 to blue at 0.8 (the colour keys' own alpha is ignored), alpha 1 at 0 to 0 at 1. The keys
// go in out of order and one time lies outside [0, 1].
Gradient RedToBlueFading(GradientMode mode) {
    Gradient gradient;
    gradient.SetKeys({{Color(0, 0, 1, 0.3f), 0.8f}, {Color(1, 0, 0, 0.3f), 0.2f}}, {{0, 1.5f}, {1, 0}});
    gradient.SetMode(mode);
    return gradient;
}

TEST(GradientTest, EvaluatesAtBetweenAndOutsideTheKeys) {
    struct Case {
        GradientMode mode;
        float time;
        Color expected;
    };
    const Case cases[] = {
        {GradientMode::Blend, 0.2f, {1, 0, 0, 0.8f}},     // at a key
        {GradientMode::Blend, 0.8f, {0, 0, 1, 0.2f}},     // at a key
        {GradientMode::Blend, 0.5f, {0.5f, 0, 0.5f, 0.5f}},  // halfway between
        {GradientMode::Blend, 0.35f, {0.75f, 0, 0.25f, 0.65f}},
        {GradientMode::Blend, 0.1f, {1, 0, 0, 0.9f}},  // before the first colour key: it holds
        {GradientMode::Blend, 0.9f, {0, 0, 1, 0.1f}},  // after the last colour key: it holds
        {GradientMode::Blend, -1, {1, 0, 0, 1}},       // outside the range: clamped
        {GradientMode::Blend, 2, {0, 0, 1, 0}},
        {GradientMode::Fixed, 0.2f, {1, 0, 0, 0}},   // at a key: that key; alpha jumps to the next key
        {GradientMode::Fixed, 0.21f, {0, 0, 1, 0}},  // just past a key: the next one
        {GradientMode::Fixed, 0.1f, {1, 0, 0, 0}},
        {GradientMode::Fixed, 0, {1, 0, 0, 1}},
        {GradientMode::Fixed, 0.9f, {0, 0, 1, 0}},  // past the last colour key: it holds
        {GradientMode::Fixed, -1, {1, 0, 0, 1}},
        {GradientMode::Fixed, 2, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Gradient gradient = RedToBlueFading(c.mode);
        EXPECT_TRUE(ColorNear(gradient.Evaluate(c.time), c.expected))
            << (c.mode == GradientMode::Blend ? "blend" : "fixed") << " at " << c.time;
    }
}

TEST(GradientTest, KeysAreSortedAndClampedIntoTheRange) {
    const Gradient gradient = RedToBlueFading(GradientMode::Blend);
    ASSERT_EQ(gradient.colorKeys().size(), 2u);
    EXPECT_EQ(gradient.colorKeys()[0].time, 0.2f);
    EXPECT_EQ(gradient.colorKeys()[1].time, 0.8f);
    ASSERT_EQ(gradient.alphaKeys().size(), 2u);
    EXPECT_EQ(gradient.alphaKeys()[0].time, 0);
    EXPECT_EQ(gradient.alphaKeys()[1].time, 1);
}

TEST(GradientTest, DefaultAndKeylessGradientsAreOpaqueWhite) {
    EXPECT_TRUE(ColorNear(Gradient().Evaluate(0.4f), Color::white()));
    Gradient keyless;
    keyless.SetKeys({}, {});
    EXPECT_TRUE(ColorNear(keyless.Evaluate(0.4f), Color::white()));
    Gradient single;
    single.SetKeys({{Color::green(), 0.5f}}, {{0.25f, 0.5f}});
    EXPECT_TRUE(ColorNear(single.Evaluate(0), Color(0, 1, 0, 0.25f)));
    EXPECT_TRUE(ColorNear(single.Evaluate(1), Color(0, 1, 0, 0.25f)));
    EXPECT_TRUE(ColorNear(single.Evaluate(std::numeric_limits<float>::quiet_NaN()), Color(0, 1, 0, 0.25f)));
}

}  // namespace
}  // namespace engine
