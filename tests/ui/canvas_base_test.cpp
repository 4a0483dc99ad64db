// The canvases' screen match and the shared canvas's safe-area offsets.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "tests/ui/ui_root_world.h"
#include "ui/canvas/canvas_base.h"
#include "ui/popup/safe_area_offsets.h"

namespace ui_test {
namespace {

// Checks the match value chosen for a range of aspects, then canvases that apply it to their
// scaler as they wake. The last test moves the reference rectangles of a shared canvas and follows
// the resulting offset from the canvas itself through gui to the popups.
TEST(MatchForAspect, WideAndThreeByTwoMatchByHeightSixteenByTenALittleSquarerByWidth) {
    // The match does not rise steadily with the aspect: 1.7 gives 0.5625, 1.6 drops to 0.1, 1.5 is
    // back at 0.5625 and 4:3 gives 0. An aspect of 0 also gives 0.
    const struct {
        float aspect;
        float match;
    } cases[] = {{2.0f, 0.5625f}, {1.7f, 0.5625f}, {1.65f, 0.1f}, {1.6f, 0.1f} /* 16:10 as a float */,
                 {1.55f, 0.5625f}, {1.5f, 0.5625f}, {4.0f / 3.0f, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Q::MatchForAspect(c.aspect), c.match) << c.aspect;
}

class CanvasBaseWorld : public UiRootWorld {
protected:
    // The scaler has to be there before a CanvasBase is added, since that component sets the
    // scaler's match as it wakes.
    engine::GameObject* MakeCanvas() {
        engine::GameObject* object = engine::GameObject::Create("Canvas");
        engine::RectTransformOf(*object);
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasScaler>();
        return object;
    }
};

TEST_F(CanvasBaseWorld, WithoutAMainCameraTheScreensAspectChoosesTheMatch) {
    // 1920 / 1200 is 1.6, which falls in the 0.1 band.
    engine::Screen::SetResolution(1920, 1200);
    engine::LogCapture log;
    auto* canvas = MakeCanvas()->AddComponent<Q::CanvasBase>();
    EXPECT_FLOAT_EQ(canvas->canvasScaler->matchWidthOrHeight(), 0.1f);
    EXPECT_TRUE(log.Contains("Quav_Log_Game => Set Screen Scale : 0.1"));
    engine::Screen::SetResolution(1024, 768);
    // 1024 / 768 is 1.33, and the match is worked out again on this call.
    canvas->SetMatchScaleByScreen();
    EXPECT_FLOAT_EQ(canvas->canvasScaler->matchWidthOrHeight(), 0);
}

TEST_F(CanvasBaseWorld, TheOffsetsAreHowFarTheReferenceRectanglesMovedSinceTheCanvasWasMadeAndZeroWithoutOne) {
    // The root has no shared canvas yet.
    EXPECT_EQ(gui->SafeAreaOffsetVertical(), 0);
    EXPECT_EQ(gui->SafeAreaOffsetHorizontal(), 0);
    engine::GameObject* object = MakeCanvas();
    auto* vertical = &engine::RectTransformOf(*engine::GameObject::Create("V", &object->transform()));
    auto* horizontal = &engine::RectTransformOf(*engine::GameObject::Create("H", &object->transform()));
    vertical->SetLocalPosition({0, 500, 0});
    horizontal->SetLocalPosition({-900, 0, 0});
    Q::CanvasMultiScene* shared = nullptr;
    {
        engine::ConstructionScope scope;  // fields set before it wakes, as the content builds it
        shared = object->AddComponent<Q::CanvasMultiScene>();
        shared->offsetReffrenceVertical = vertical;
        shared->offsetReffrenceHorizontal = horizontal;
    }
    // The positions at waking are the zero point, whatever they are.
    EXPECT_EQ(shared->SafeAreaOffsetVertical(), 0);
    vertical->SetLocalPosition({0, 456, 0});
    horizontal->SetLocalPosition({-856, 0, 0});
    // 500 down to 456 and -900 up to -856 both count as 44, so the offset is positive in either
    // direction.
    EXPECT_FLOAT_EQ(shared->SafeAreaOffsetVertical(), 44);
    EXPECT_FLOAT_EQ(shared->SafeAreaOffsetHorizontal(), 44);
    EXPECT_EQ(Q::CurrentSafeAreaOffsets().V, 0);  // the popups read the root's shared canvas
    gui->canvasMultiScene = shared;
    EXPECT_FLOAT_EQ(gui->SafeAreaOffsetVertical(), 44);
    EXPECT_FLOAT_EQ(Q::CurrentSafeAreaOffsets().V, 44);
    EXPECT_FLOAT_EQ(Q::CurrentSafeAreaOffsets().H, 44);
    engine::DestroyImmediate(&horizontal->gameObject());
    // A destroyed rectangle gives 0 and not the last known 44.
    EXPECT_EQ(shared->SafeAreaOffsetHorizontal(), 0);
}

}  // namespace
}  // namespace ui_test
