#include "platform/capture/frame_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/render_scene.h"
#include "tests/support/test_world.h"

namespace engine::test {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;
using testing_support::kSceneBackground;
using testing_support::NearColor;
using testing_support::PixelAt;

// The known scene of the drawing tests over a small screen, and helpers for UI on top of it.
class FrameRendering : public testing_support::TestWorld {
protected:
    FrameRendering() {
        Screen::SetNativeResolution(kWidth, kHeight);
        camera = testing_support::MakeSceneCamera();
    }

    static MeshRenderer* Cube(const std::string& name, Vector3 at, Color color, float size = 1) {
        return testing_support::MakeCube(name, at, color, size);
    }

    Canvas* OverlayCanvas() {
        GameObject* go = GameObject::Create("Canvas");
        RectTransformOf(*go);
        return go->AddComponent<Canvas>();
    }

    template <class G>
    G* Graphic(Transform& parent, Vector2 size, Color color) {
        GameObject* go = GameObject::Create("Graphic", &parent);
        RectTransformOf(*go).SetSizeDelta(size);
        auto* graphic = go->AddComponent<G>();
        graphic->SetColor(color);
        return graphic;
    }

    std::shared_ptr<Texture2D> Screenshot() {
        Frames(1);  // canvases placed and laid out
        auto picture = RenderScreen(kWidth, kHeight);
        EXPECT_TRUE(picture) << (picture ? "" : picture.error());
        return picture ? *picture : std::make_shared<Texture2D>(kWidth, kHeight);
    }

    Camera* camera;
};

TEST_F(FrameRendering, CubeShowsItsColourOverTheBackground) {
    Cube("Red", {0, 0, 5}, Color::red());
    const auto picture = Screenshot();
    ASSERT_EQ(picture->width(), kWidth);
    ASSERT_EQ(picture->height(), kHeight);
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2, kHeight / 2), Color::red()));
    EXPECT_TRUE(NearColor(PixelAt(*picture, 0, 0), kSceneBackground));
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth - 1, kHeight - 1), kSceneBackground));
    EXPECT_EQ(PixelAt(*picture, 0, 0).a, 255);
}

TEST_F(FrameRendering, NearerCubeHidesFartherOneWhateverTheSceneOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near cube made first" : "far cube made first");
        std::vector<MeshRenderer*> cubes;
        if (nearFirst) cubes.push_back(Cube("Near", {0, 0, 4}, Color::green()));
        cubes.push_back(Cube("Far", {0, 0, 10}, Color::blue(), 4));
        if (!nearFirst) cubes.push_back(Cube("Near", {0, 0, 4}, Color::green()));
        const auto picture = Screenshot();
        EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2, kHeight / 2), Color::green()));
        // Beside the near cube the larger far one shows.
        EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2 + 15, kHeight / 2), Color::blue()));
        for (MeshRenderer* cube : cubes) DestroyImmediate(&cube->gameObject());
    }
}

TEST_F(FrameRendering, MaterialTextureIsTintedByItsColourAndLitByTheSunsAngle) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->Fill(Color(1, 1, 0, 1));
    MeshRenderer* cube = Cube("Textured", {0, 0, 5}, Color(0.6f, 0.5f, 1, 1));
    cube->sharedMaterial()->SetMainTexture(texture);
    const Color32 facing = PixelAt(*Screenshot(), kWidth / 2, kHeight / 2);
    // Yellow texture times the colour: no blue; red above green as in the colour.
    EXPECT_EQ(facing.b, 0);
    EXPECT_GT(facing.r, facing.g);
    EXPECT_GT(facing.g, 100);

    // Turned 45° about y, the faces seen take the sun at an angle and read darker.
    cube->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    const Color32 angled = PixelAt(*Screenshot(), kWidth / 2 - 3, kHeight / 2);
    EXPECT_EQ(angled.b, 0);
    EXPECT_LT(angled.r, facing.r - 20);
    EXPECT_LT(angled.g, facing.g - 20);
}

TEST_F(FrameRendering, CameraSkipsLayersOutsideItsCullingMask) {
    MeshRenderer* cube = Cube("Hidden", {0, 0, 5}, Color::red());
    cube->gameObject().SetLayer(5);
    camera->cullingMask = ~(1 << 5);
    EXPECT_TRUE(NearColor(PixelAt(*Screenshot(), kWidth / 2, kHeight / 2), kSceneBackground));
}

// Two pixels wide: red on the left, green on the right.
std::shared_ptr<Texture2D> RedGreen() {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    return texture;
}

TEST_F(FrameRendering, SpritesAndLinesDrawUnlitInTheirColours) {
    GameObject* spriteObject = GameObject::Create("Sprite");
    spriteObject->transform().SetPosition({-1, 0, 5});
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    // The right half of the texture, one pixel at 1 pixel per unit: a green square of side one.
    sprite->SetSprite(Sprite::Create(RedGreen(), Rect(1, 0, 1, 1), {0.5f, 0.5f}, 1));
    sprite->SetColor(Color(1, 1, 1, 1));
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{1, -2, 5}, {1, 2, 5}});
    line->startWidth = line->endWidth = 0.5f;
    line->SetSharedMaterial(std::make_shared<Material>());
    line->sharedMaterial()->SetColor(Color::blue());
    const auto picture = Screenshot();
    const Vector3 spriteAt = camera->WorldToScreenPoint({-1, 0, 5});
    const Vector3 lineAt = camera->WorldToScreenPoint({1, 0.5f, 5});
    EXPECT_TRUE(NearColor(PixelAt(*picture, static_cast<int>(spriteAt.x), static_cast<int>(spriteAt.y)), Color::green()));
    EXPECT_TRUE(NearColor(PixelAt(*picture, static_cast<int>(lineAt.x), static_cast<int>(lineAt.y)), Color::blue()));
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2, kHeight / 2), kSceneBackground));

    sprite->SetEnabled(false);
    line->SetEnabled(false);
    EXPECT_TRUE(NearColor(PixelAt(*Screenshot(), static_cast<int>(lineAt.x), static_cast<int>(lineAt.y)),
                          kSceneBackground));
}

TEST_F(FrameRendering, CanvasPicturesShowTheirPartOfTheirTexture) {
    Canvas* canvas = OverlayCanvas();
    const Color right = Color::green(), left = Color::red();
    auto* raw = Graphic<RawImage>(canvas->transform(), {40, 40}, Color::white());
    raw->SetTexture(RedGreen());
    raw->uvRect = Rect(0.75f, 0, 0.25f, 1);  // within the green pixel
    auto* image = Graphic<Image>(canvas->transform(), {40, 40}, Color::white());
    RectTransformOf(image->gameObject()).SetAnchoredPosition({-50, 0});
    image->SetSprite(Sprite::Create(RedGreen(), Rect(0, 0, 1, 1)));  // the red pixel
    auto* filled = Graphic<Image>(canvas->transform(), {40, 40}, Color::blue());
    RectTransformOf(filled->gameObject()).SetAnchoredPosition({50, 0});
    filled->type = ImageType::Filled;
    filled->SetFillAmount(0.5f);
    const auto picture = Screenshot();
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2, kHeight / 2), right));
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2 - 50, kHeight / 2), left));
    // Filled halfway from the left edge.
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2 + 40, kHeight / 2), Color::blue()));
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2 + 60, kHeight / 2), kSceneBackground));
}

TEST_F(FrameRendering, CanvasImageAndTextDrawOverTheScene) {
    Cube("Red", {0, 0, 5}, Color::red(), 3);
    Canvas* canvas = OverlayCanvas();
    auto* panel = Graphic<Image>(canvas->transform(), {40, 40}, Color::black());
    auto* label = Graphic<Text>(panel->transform(), {40, 40}, Color::white());
    label->SetText("W");
    label->SetFontSize(30);
    const auto picture = Screenshot();
    // The panel covers the middle; the cube shows around it; the letter's strokes are white.
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2 - 18, kHeight / 2 - 18), Color::black()));
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2 - 25, kHeight / 2), Color::red()));
    int white = 0;
    for (int y = kHeight / 2 - 20; y < kHeight / 2 + 20; ++y)
        for (int x = kWidth / 2 - 20; x < kWidth / 2 + 20; ++x) white += PixelAt(*picture, x, y).r > 200 ? 1 : 0;
    EXPECT_GT(white, 30);
    EXPECT_LT(white, 40 * 40 / 2);
}

TEST_F(FrameRendering, EachCanvasShowsItsOwnText) {
    // Texts of the same size on two canvases: the second's picture is made after the first is drawn.
    const auto label = [this](const char* text, float x) {
        Canvas* canvas = OverlayCanvas();
        auto* t = Graphic<Text>(canvas->transform(), {30, 40}, Color::white());
        RectTransformOf(t->gameObject()).SetAnchoredPosition({x, 0});
        t->SetText(text);
        t->SetFontSize(30);
    };
    label("I", -30);
    label("W", 30);
    const auto picture = Screenshot();
    const auto inked = [&](int centre) {
        int count = 0;
        for (int y = kHeight / 2 - 20; y < kHeight / 2 + 20; ++y)
            for (int x = centre - 15; x < centre + 15; ++x) count += PixelAt(*picture, x, y).r > 200 ? 1 : 0;
        return count;
    };
    EXPECT_GT(inked(kWidth / 2 + 30), 2 * inked(kWidth / 2 - 30));
}

TEST_F(FrameRendering, CanvasGroupsAndColourAlphaBlendTheUI) {
    struct Case {
        float groupAlpha;
        float imageAlpha;
        bool groupEnabled;
        Color expected;
    };
    const Color half = Color::Lerp(kSceneBackground, Color::white(), 0.5f);
    for (const Case& c : {Case{1, 1, true, Color::white()}, Case{0.5f, 1, true, half}, Case{1, 0.5f, true, half},
                          Case{0, 1, true, kSceneBackground}, Case{0, 1, false, Color::white()}}) {
        SCOPED_TRACE(testing::Message() << c.groupAlpha << " " << c.imageAlpha << " " << c.groupEnabled);
        Canvas* canvas = OverlayCanvas();
        auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
        group->SetAlpha(c.groupAlpha);
        group->SetEnabled(c.groupEnabled);
        Graphic<Image>(canvas->transform(), {kWidth, kHeight}, Color(1, 1, 1, c.imageAlpha));
        EXPECT_TRUE(NearColor(PixelAt(*Screenshot(), 10, 10), c.expected));
        DestroyImmediate(&canvas->gameObject());
    }
}

TEST_F(FrameRendering, CameraCanvasDrawsInItsCamerasStackOverTheBaseCamera) {
    Cube("Red", {0, 0, 5}, Color::red(), 3);
    GameObject* uiObject = GameObject::Create("UI Camera");
    uiObject->transform().SetPosition({100, 0, 0});
    auto* ui = uiObject->AddComponent<Camera>();
    ui->renderType = CameraRenderType::Overlay;
    ui->cullingMask = 0;
    camera->cameraStack().emplace_back(ui);
    Canvas* canvas = OverlayCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = ui;
    canvas->planeDistance = 10;
    Graphic<Image>(canvas->transform(), {20, 20}, Color::green());
    const auto picture = Screenshot();
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2, kHeight / 2), Color::green()));
    EXPECT_TRUE(NearColor(PixelAt(*picture, kWidth / 2 + 15, kHeight / 2), Color::red()));

    // Out of the stack, the overlay camera and its canvas are not drawn with the base camera.
    camera->cameraStack().clear();
    EXPECT_TRUE(NearColor(PixelAt(*Screenshot(), kWidth / 2, kHeight / 2), Color::red()));
}

TEST_F(FrameRendering, CameraRendersIntoATargetOfAnySize) {
    Cube("Red", {0, 0, 5}, Color::red());
    Frames(1);
    for (auto [w, h] : {std::pair{64, 36}, {320, 180}, {1, 1}}) {
        auto picture = RenderCamera(*camera, w, h);
        ASSERT_TRUE(picture) << picture.error();
        EXPECT_EQ((*picture)->width(), w);
        EXPECT_EQ((*picture)->height(), h);
        EXPECT_TRUE(NearColor(PixelAt(**picture, w / 2, h / 2), Color::red()));
    }
    EXPECT_FALSE(RenderCamera(*camera, 1 << 20, 16));
}

TEST_F(FrameRendering, DestroyedCameraInTheStackIsSkipped) {
    GameObject* uiObject = GameObject::Create("UI Camera");
    auto* ui = uiObject->AddComponent<Camera>();
    ui->renderType = CameraRenderType::Overlay;
    camera->cameraStack().emplace_back(ui);
    DestroyImmediate(uiObject);
    EXPECT_TRUE(NearColor(PixelAt(*Screenshot(), 0, 0), kSceneBackground));
}

}  // namespace
}  // namespace engine::test
