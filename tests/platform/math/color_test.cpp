#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/math/color.h"
#include "platform/math/color32.h"

namespace engine {
namespace {

TEST(ColorTest, HSVRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    const Case cases[] = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1.0f / 3, 1, 1},
        {Color::blue(), 2.0f / 3, 1, 1},
        {Color(1, 0, 1), 5.0f / 6, 1, 1},
        {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
        {Color::gray(), 0, 0, 0.5f},
        {Color::black(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(back.a, 1);
    }
    // Hue wraps: a full turn is red again.
    const Color wrapped = Color::HSVToRGB(1, 1, 1);
    EXPECT_NEAR(wrapped.r, 1, 1e-6f);
    EXPECT_NEAR(wrapped.b, 0, 1e-6f);
}

TEST(ColorTest, LerpBlendsAllChannelsAndClamps) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f).a, 0.5f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    EXPECT_EQ(Color::red() * Color::gray(), Color(0.5f, 0, 0, 1));
}

TEST(ColorTest, Color32Conversions) {
    EXPECT_EQ(ToColor32(Color::white()), Color32(255, 255, 255, 255));
    EXPECT_EQ(ToColor32(Color(0.5f, -1, 2, std::nanf(""))), Color32(128, 0, 255, 0));
    EXPECT_EQ(ToColor32(Color(0.499f / 255, 1.6f / 255, 0, 1)), Color32(0, 2, 0, 255));
    // Halves round away from zero, the float just below a half down; infinities and NaN of
    // either sign clamp.
    const float justBelowHalf = std::nextafter(0.5f / 255, 0.0f);
    EXPECT_EQ(ToColor32(Color(0.5f / 255, justBelowHalf, 2.5f / 255, -0.0f)), Color32(1, 0, 3, 0));
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ToColor32(Color(infinity, -infinity, -std::nanf(""), 254.5f / 255)), Color32(255, 0, 0, 255));
    for (int value : {0, 1, 127, 128, 254, 255}) {
        const Color32 c(static_cast<uint8_t>(value), 0, 0, 255);
        EXPECT_EQ(ToColor32(ToColor(c)), c);
    }
    EXPECT_EQ(ToColor(Color32(255, 0, 0, 255)), Color::red());
}

}  // namespace
}  // namespace engine
