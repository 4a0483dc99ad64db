// Screen scaling: the aspect band and the canvas scaler's match for common phone and tablet shapes,
// in landscape and portrait, with the shipped ratio table.
#include "ui/quality/screen_utils.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "tests/ui/support/ui_state.h"

namespace {

// Each test has one canvas with a scaler and a ScreenUtils that reacts to the size of its
// rectangle. The handlers record which band event fired and how often the size changed.
class ScreenUtilsTest : public testing_support::TestWorld {
protected:
    ScreenUtilsTest() {
        engine::GameObject* object = engine::GameObject::Create("Canvas");
        rect = &engine::RectTransformOf(*object);
        scaler = object->AddComponent<engine::CanvasScaler>();
        // Opened before ScreenUtils is added, so the ratio table and the handlers are in place
        // before it starts up.
        engine::ConstructionScope scope;
        utils = object->AddComponent<ScreenUtils>();
        utils->deviceScreenRatioScales =
            ScreenRatioTable::Load(testing_support::ContentFolder() / "data" / "screen_ratios.json").rows;
        // Each handler notes its event and value as text; std::to_string prints six decimals, so a
        // band reads "is159 1.000000".
        for (auto [event, name] : {std::pair{&utils->is129, "is129"}, std::pair{&utils->is159, "is159"},
                                   std::pair{&utils->is189, "is189"}, std::pair{&utils->is219, "is219"}})
            *event += [this, name = std::string(name)](float value) { bands.push_back(name + " " + std::to_string(value)); };
        utils->onSizeChanged += [this](float, float) { ++sizeChanges; };
    }

    // The device's screen and a UI rectangle of the same size.
    void ScreenOf(int width, int height) {
        // Screen and rectangle are both set before the frame runs, since the new size is picked up
        // during that frame.
        engine::Screen::SetNativeResolution(width, height);
        rect->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
        Frames(1);
    }

    engine::RectTransform* rect = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    ScreenUtils* utils = nullptr;
    std::vector<std::string> bands;
    int sizeChanges = 0;
};

TEST_F(ScreenUtilsTest, EachScreenShapeGetsItsBandAndMatch) {
    struct Case {
        const char* shape;
        int width, height;
        float ratio;
        const char* band;
        float match;
        engine::Vector2 reduced;
    };
    // The ratio is the long side over the short one, so 1080 x 1920 gives the same 1.7778, band
    // and reduced ratio as 1920 x 1080; the match differs, 0.4 against 0.6. Reduced means divided
    // by the common factor: 2340 x 1080 shares 180 and becomes 13:6.
    const Case cases[] = {
        {"16:9", 1920, 1080, 1.7778f, "is159 1.000000", 0.6f, {16, 9}},
        {"16:10", 1920, 1200, 1.6f, "is159 1.000000", 0.4f, {8, 5}},
        {"3:2", 2160, 1440, 1.5f, "is159 1.000000", 0.4f, {3, 2}},
        {"4:3", 2048, 1536, 1.3333f, "is129 1.120000", 0.0f, {4, 3}},
        {"19.5:9", 2340, 1080, 2.1667f, "is219 0.900000", 0.8f, {13, 6}},
        {"20:9", 2400, 1080, 2.2222f, "is219 0.900000", 0.8f, {20, 9}},
        {"18:9", 2160, 1080, 2.0f, "is189 0.950000", 0.6f, {2, 1}},
        {"portrait 16:9", 1080, 1920, 1.7778f, "is159 1.000000", 0.4f, {16, 9}},
        {"portrait 4:3", 1536, 2048, 1.3333f, "is129 1.120000", 0.8f, {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // Cleared for each shape, so the comparison also proves that exactly one band event fired.
        // Neighbouring cases need different sizes, because an unchanged rectangle fires nothing.
        bands.clear();
        ScreenOf(c.width, c.height);
        EXPECT_NEAR(utils->screenRatio, c.ratio, 0.0001f);
        EXPECT_EQ(bands, std::vector<std::string>{c.band});
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match);
        EXPECT_EQ(ScreenUtils::uiScreenRect.ratio, c.reduced);
        EXPECT_EQ(ScreenUtils::currentOrientation,
                  c.width > c.height ? ScreenUtils::Orientation::Landscape : ScreenUtils::Orientation::Portrait);
    }
}

TEST_F(ScreenUtilsTest, AnUnchangedRectangleUpdatesNothingAndAnEmptyOneIsOnlyRemembered) {
    engine::LogCapture capture;
    ScreenOf(1920, 1080);
    EXPECT_TRUE(capture.Contains("Screen Landscape scaleRatio 2 screenRatio 1.7777778"));
    Frames(3);
    // One change from ScreenOf and none from the three idle frames.
    EXPECT_EQ(sizeChanges, 1);
    // A width of 0 updates uiRect, but raises no event and leaves uiScreenRect at the last usable
    // size.
    rect->SetSizeDelta({0, 1080});
    Frames(1);
    EXPECT_EQ(sizeChanges, 1);
    EXPECT_FLOAT_EQ(utils->uiRect.width, 0);
    EXPECT_EQ(ScreenUtils::uiScreenRect.size, engine::Vector2(1920, 1080));
}

TEST_F(ScreenUtilsTest, AScreenWiderThanEveryRowTakesTheLastRow) {
    // 2880 / 1200 = 2.4, beyond the widest row, so the last row's 0.8 is used.
    ScreenOf(2880, 1200);  // 2.4
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.8f);
}

// 1920 x 1080 reduces by 120 to 16:9. Two zeros would have a divisor of 0; the result is 1
// instead, so dividing by it stays defined.
TEST(ScreenUtilsFactor, IsTheGreatestCommonDivisorAndNeverZero) {
    EXPECT_EQ(ScreenUtils::Factor(1920, 1080), 120);
    EXPECT_EQ(ScreenUtils::Factor(2340, 1080), 180);
    EXPECT_EQ(ScreenUtils::Factor(0, 0), 1);
}

}  // namespace
