#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/ui/rect_transform_utility.h"
#include "tests/platform/ui/ui_world.h"

namespace engine::test {
namespace {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

struct Layout {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Expected, under a 1920 x 1080 overlay canvas:
    Rect rect;
    Vector2 localPosition, offsetMin, offsetMax;
    Vector2 screenLowerLeft;
};

// Each row is one rectangle laid out against the full-screen canvas.
const Layout kLayouts[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0},
     {-100, -50, 200, 100}, {0, 0}, {-100, -50}, {100, 50}, {860, 490}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20},
     {0, 0, 200, 100}, {-950, -520}, {10, 20}, {210, 120}, {10, 20}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {300, 80}, {-20, -30},
     {-300, -80, 300, 80}, {940, 510}, {-320, -110}, {-20, -30}, {1600, 970}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0},
     {-940, -530, 1880, 1060}, {0, 0}, {20, 10}, {-20, -10}, {20, 10}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0},
     {-960, -150, 1920, 150}, {0, 540}, {0, -150}, {0, 0}, {0, 930}},
    {"partial stretch", {0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {10, 10}, {5, 5},
     {0, 0, 970, 550}, {-475, -535}, {5, 5}, {15, 15}, {485, 5}},
};

class RectMaths : public UiWorld {
protected:
    RectTransform* Build(const Layout& l, Transform& parent) {
        RectTransform* rect = MakeRect(l.name, parent);
        rect->SetAnchors(l.anchorMin, l.anchorMax);
        rect->SetPivot(l.pivot);
        rect->SetSizeDelta(l.sizeDelta);
        rect->SetAnchoredPosition(l.anchoredPosition);
        return rect;
    }
};

TEST_F(RectMaths, AnchorsPivotsAndOffsetsGiveTheExpectedRectangles) {
    Canvas* canvas = MakeCanvas("Canvas");
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.name);
        RectTransform* rect = Build(l, canvas->transform());
        EXPECT_EQ(rect->rect(), l.rect);
        EXPECT_VEC_NEAR(ToVector2(rect->localPosition()), l.localPosition, 1e-3f);
        EXPECT_VEC_NEAR(rect->offsetMin(), l.offsetMin, 1e-3f);
        EXPECT_VEC_NEAR(rect->offsetMax(), l.offsetMax, 1e-3f);
        EXPECT_VEC_NEAR(ToVector2(rect->GetWorldCorners()[0]), l.screenLowerLeft, 1e-3f);
    }
}

TEST_F(RectMaths, SettingOffsetsGivesTheSameLayoutAsSizeAndPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.name);
        RectTransform* rect = MakeRect(std::string(l.name) + " by offsets", canvas->transform());
        rect->SetAnchors(l.anchorMin, l.anchorMax);
        rect->SetPivot(l.pivot);
        rect->SetOffsetMin(l.offsetMin);
        rect->SetOffsetMax(l.offsetMax);
        EXPECT_VEC_NEAR(rect->sizeDelta(), l.sizeDelta, 1e-3f);
        EXPECT_VEC_NEAR(rect->anchoredPosition(), l.anchoredPosition, 1e-3f);
        EXPECT_EQ(rect->rect(), l.rect);
    }
}

// The same screen-space answers whether the canvas is drawn as an overlay or through a camera.
TEST_F(RectMaths, PointConversionsBetweenScreenWorldAndLocal) {
    auto* camera_object = GameObject::Create("UICamera");
    camera_object->transform().SetPosition({500, -200, 30});
    camera_object->transform().SetRotation(Quaternion::Euler(10, 40, 0));
    auto* camera = camera_object->AddComponent<Camera>();
    Canvas* overlay = MakeCanvas("Overlay");
    Canvas* through_camera = MakeCanvas("CameraCanvas");
    through_camera->renderMode = RenderMode::ScreenSpaceCamera;
    through_camera->worldCamera = camera;
    through_camera->planeDistance = 50;
    through_camera->Refresh();

    for (Canvas* canvas : {overlay, through_camera}) {
        const Camera* event_camera = canvas->eventCamera();
        for (const Layout& l : kLayouts) {
            SCOPED_TRACE(std::string(l.name) + " on " + canvas->gameObject().name());
            RectTransform* rect = Build(l, canvas->transform());
            const auto corners = rect->GetWorldCorners();
            const float tolerance = event_camera ? 0.05f : 1e-3f;
            EXPECT_VEC_NEAR(RectTransformUtility::WorldToScreenPoint(event_camera, corners[0]), l.screenLowerLeft,
                            tolerance);

            Vector2 local;
            ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, l.screenLowerLeft,
                                                                                 event_camera, local));
            EXPECT_VEC_NEAR(local, l.rect.min(), tolerance);
            Vector3 world;
            ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, l.screenLowerLeft,
                                                                                 event_camera, world));
            EXPECT_VEC_NEAR(world, corners[0], tolerance);
            EXPECT_VEC_NEAR(rect->InverseTransformPoint(world), ToVector3(l.rect.min()), tolerance);

            const Vector2 centre = l.screenLowerLeft + l.rect.size() * 0.5f;
            EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, centre, event_camera));
            EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, l.screenLowerLeft - Vector2(1, 1),
                                                                            event_camera));
        }
    }
}

TEST_F(RectMaths, RectanglesFollowTheScreenKeepingTheirAnchoredPositions) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* corner = Build(kLayouts[2], canvas->transform());
    RectTransform* stretched = Build(kLayouts[3], canvas->transform());
    RectTransform* inner = MakeRect("inner", *stretched, {0, 0}, {50, 50});
    inner->SetAnchors({1, 0}, {1, 0});
    inner->SetAnchoredPosition({-25, 25});

    Screen::SetResolution(2400, 1080);
    Frames(1);
    EXPECT_VEC_NEAR(ToVector2(corner->GetWorldCorners()[0]), Vector2(2080, 970), 1e-3f);
    EXPECT_VEC_NEAR(corner->anchoredPosition(), Vector2(-20, -30), 1e-4f);
    EXPECT_EQ(stretched->rect().width, 2360);
    // A child anchored to the stretched rectangle's right edge moves with that edge.
    EXPECT_VEC_NEAR(ToVector2(inner->GetWorldCorners()[2]), Vector2(2380, 60), 1e-3f);
}

TEST_F(RectMaths, MovingThroughThePlainTransformUpdatesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* corner = Build(kLayouts[2], canvas->transform());
    Transform& as_transform = *corner;
    as_transform.SetLocalPosition(as_transform.localPosition() + Vector3(-100, 0, 0));
    EXPECT_VEC_NEAR(corner->anchoredPosition(), Vector2(-120, -30), 1e-4f);
    as_transform.SetPosition({1000, 500, 0});
    EXPECT_VEC_NEAR(corner->anchoredPosition(), Vector2(40 - 960, -40 - 540), 1e-3f);

    // The move sticks when the layout changes afterwards.
    corner->SetSizeDelta({10, 10});
    EXPECT_VEC_NEAR(ToVector2(corner->position()), Vector2(1000, 500), 1e-3f);
    Screen::SetResolution(1000, 1000);
    Frames(1);
    EXPECT_VEC_NEAR(corner->anchoredPosition(), Vector2(40 - 960, -40 - 540), 1e-3f);
}

TEST_F(RectMaths, ReparentingKeepsTheWorldPlace) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("panel", canvas->transform(), {300, 200}, {400, 300});
    panel->SetPivot({0, 0});
    RectTransform* badge = Build(kLayouts[1], canvas->transform());
    const Vector3 before = badge->GetWorldCorners()[0];

    badge->SetParent(panel, true);
    EXPECT_VEC_NEAR(badge->GetWorldCorners()[0], before, 1e-3f);
    // Measured now from the panel's lower-left corner (its anchors), at the screen point (1260, 740).
    EXPECT_VEC_NEAR(badge->anchoredPosition(), Vector2(10 - 1260, 20 - 740), 1e-3f);

    panel->SetAnchoredPosition({350, 200});
    EXPECT_VEC_NEAR(ToVector2(badge->GetWorldCorners()[0]), ToVector2(before) + Vector2(50, 0), 1e-3f);

    badge->SetParent(&canvas->transform(), false);  // local position kept
    EXPECT_VEC_NEAR(badge->anchoredPosition(), Vector2(10 - 1260, 20 - 740) + Vector2(960, 540), 1e-3f);
}

}  // namespace
}  // namespace engine::test
