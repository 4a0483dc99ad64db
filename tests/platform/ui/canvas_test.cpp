#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform_utility.h"
#include "tests/platform/ui/ui_world.h"

namespace engine::test {
namespace {

class CanvasTest : public UiWorld {};

TEST_F(CanvasTest, ScalerMatchesTheReferenceResolutionByWidthOrHeight) {
    struct Case {
        int width, height;
        Vector2 reference;
        float match;
        float factor;
    };
    const Case cases[] = {
        {1920, 1080, {1280, 720}, 0, 1.5f},
        {1920, 1080, {1280, 720}, 1, 1.5f},
        {2400, 1080, {1920, 1080}, 0, 1.25f},
        {2400, 1080, {1920, 1080}, 1, 1},
        {2400, 1080, {1920, 1080}, 0.5f, std::sqrt(1.25f)},
        {1080, 1920, {1920, 1080}, 0, 0.5625f},
        {1080, 1920, {1920, 1080}, 1, 1920.0f / 1080.0f},
        {2400, 1080, {1920, 1080}, 7, 1},  // match is kept within [0, 1]
    };
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Screen::SetResolution(c.width, c.height);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        const Rect area = canvas->rectTransform().rect();
        EXPECT_NEAR(area.width, static_cast<float>(c.width) / c.factor, 0.01f);
        EXPECT_NEAR(area.height, static_cast<float>(c.height) / c.factor, 0.01f);
        // Still covering the screen exactly.
        const auto corners = canvas->rectTransform().GetWorldCorners();
        EXPECT_VEC_NEAR(ToVector2(corners[2]), Vector2(c.width, c.height), 0.01f);
        EXPECT_VEC_NEAR(ToVector2(corners[0]), Vector2(0, 0), 0.01f);
    }
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAndFollowsTheCamera) {
    auto* camera = GameObject::Create("UICamera")->AddComponent<Camera>();
    camera->transform().SetPosition({0, 100, 0});
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
    Frames(1);
    auto corners = canvas->rectTransform().GetWorldCorners();
    EXPECT_VEC_NEAR(camera->WorldToScreenPoint(corners[0]), Vector3(0, 0, 10), 0.01f);
    EXPECT_VEC_NEAR(camera->WorldToScreenPoint(corners[2]), Vector3(1920, 1080, 10), 0.01f);

    camera->transform().SetPosition({50, 0, 50});
    camera->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    Frames(1);
    corners = canvas->rectTransform().GetWorldCorners();
    EXPECT_VEC_NEAR(camera->WorldToScreenPoint(corners[2]), Vector3(1920, 1080, 10), 0.01f);
    EXPECT_EQ(canvas->eventCamera(), camera);

    DestroyImmediate(&camera->gameObject());  // behaves as an overlay from now on
    EXPECT_EQ(canvas->eventCamera(), nullptr);
    Frames(1);
    EXPECT_VEC_NEAR(canvas->rectTransform().GetWorldCorners()[2], Vector3(1920, 1080, 0), 0.01f);
}

TEST_F(CanvasTest, NestedCanvasesShareTheRootsOrderUnlessTheyOverrideIt) {
    Canvas* root = MakeCanvas("Root", 5);
    Canvas* nested = MakeCanvas("Nested", 20, &root->transform());
    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(&nested->rootCanvas(), root);
    EXPECT_EQ(nested->sortingOrder(), 5);
    nested->overrideSorting = true;
    EXPECT_EQ(nested->sortingOrder(), 20);
    // The nested canvas keeps its own layout inside the root.
    nested->rectTransform().SetSizeDelta({300, 200});
    Frames(1);
    EXPECT_EQ(nested->rectTransform().rect(), Rect(-150, -100, 300, 200));
}

}  // namespace
}  // namespace engine::test
