#include "platform/render/screen.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace engine {
namespace {

class ScreenTest : public testing_support::TestWorld {};

TEST_F(ScreenTest, StartsAsALandscapePhoneWithTheWholeScreenSafe) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_FLOAT_EQ(Screen::dpi(), 400);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1920, 1080}));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
}

TEST_F(ScreenTest, CutoutShrinksTheSafeAreaFromEachEdge) {
    struct Case {
        ScreenCutout cutout;
        Rect safe;
    };
    const Case cases[] = {
        {{80, 0, 0, 0}, {80, 0, 1840, 1080}},        // notch on the left in landscape
        {{80, 80, 0, 40}, {80, 40, 1760, 1040}},     // notch on both sides and a home bar
        {{0, 0, 100, 0}, {0, 0, 1920, 980}},         // notch at the top
        {{-20, 0, 0, 0}, {0, 0, 1920, 1080}},        // negative insets mean none
        {{1500, 1500, 0, 0}, {1500, 0, 0, 1080}},    // insets wider than the screen leave nothing
    };
    for (const Case& c : cases) {
        Screen::SetCutout(c.cutout);
        EXPECT_EQ(Screen::safeArea(), c.safe) << c.cutout.left << "," << c.cutout.right;
    }
}

TEST_F(ScreenTest, RenderingResolutionIsSeparateFromTheNativePanel) {
    Screen::SetNativeResolution(2400, 1080);
    Screen::SetResolution(1200, 540);
    EXPECT_EQ(Screen::width(), 1200);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{2400, 1080}));
    Screen::SetResolution(0, -3);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST(ScreenPerEngine, EachEngineStartsFromTheDefaults) {
    {
        Engine first;
        Screen::SetResolution(800, 600);
        Screen::SetCutout({10, 0, 0, 0});
    }
    Engine second;
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::cutout(), ScreenCutout{});
}

}  // namespace
}  // namespace engine
