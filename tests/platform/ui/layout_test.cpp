#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/safe_area_fitter.h"
#include "platform/ui/size_fitters.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_world.h"

namespace engine::test {
namespace {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

class LayoutTest : public UiWorld {
protected:
    // The rectangle in canvas pixels (the canvas is an overlay at scale 1: world = screen).
    static Rect ScreenRect(const RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
};

TEST_F(LayoutTest, HorizontalGroupLinesChildrenUpWithPaddingAndSpacing) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* row = MakeRect("row", canvas->transform(), {0, 0}, {1000, 200});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    RectTransform* a = MakeRect("a", *row, {}, {100, 50});
    RectTransform* b = MakeRect("b", *row, {}, {200, 80});
    MakeRect("hidden", *row, {}, {999, 999})->gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);

    // The row spans x 460..1460 and y 440..640 on screen; children start top-left inside the padding.
    EXPECT_EQ(ScreenRect(*a), Rect(470, 640 - 30 - 50, 100, 50));
    EXPECT_EQ(ScreenRect(*b), Rect(575, 640 - 30 - 80, 200, 80));
    const LayoutSizes sizes = group->layoutSizes();
    EXPECT_VEC_NEAR(sizes.preferred, Vector2(10 + 100 + 5 + 200 + 20, 30 + 80 + 40), 1e-4f);

    group->childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // 305 of 970 inner pixels used: the line starts 332.5 in; each child is centred vertically.
    EXPECT_EQ(ScreenRect(*a), Rect(460 + 10 + 332.5f, 440 + 40 + (130 - 50) / 2.0f, 100, 50));
}

TEST_F(LayoutTest, VerticalGroupSizesAndExpandsChildrenItControls) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* column = MakeRect("column", canvas->transform(), {0, 0}, {300, 600});
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    Text* title = MakeRect("title", *column)->gameObject().AddComponent<Text>();
    title->SetFontSize(50);
    title->SetText("GARAGE");  // preferred 150 x 60
    RectTransform* filler = MakeRect("filler", *column);
    Frames(1);  // canvases rebuild their layout every frame

    // Both share the spare height equally on top of their preferred heights (60 and 0).
    const float spare = (600 - 10 - 60) / 2.0f;
    EXPECT_EQ(title->rectTransform().rect().size(), Vector2(300, 60 + spare));
    EXPECT_EQ(filler->rect().size(), Vector2(300, spare));
    EXPECT_NEAR(ScreenRect(*filler).yMin(), 240, 1e-3f);  // down to the column's bottom edge
}

TEST_F(LayoutTest, ChildMovedByCodeStaysUntilTheLayoutChanges) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* row = MakeRect("row", canvas->transform(), {0, 0}, {600, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childForceExpandWidth = false;
    RectTransform* item = MakeRect("item", *row, {}, {100, 100});
    Frames(1);
    const Vector2 placed = item->anchoredPosition();
    item->SetLocalPosition(item->localPosition() + Vector3(0, 30, 0));  // a shake tween's offset
    Frames(3);
    EXPECT_VEC_NEAR(item->anchoredPosition(), placed + Vector2(0, 30), 1e-4f);

    MakeRect("second", *row, {}, {100, 100});  // a new item re-arranges the row
    Frames(1);
    EXPECT_VEC_NEAR(item->anchoredPosition(), placed, 1e-4f);
    item->SetLocalPosition(item->localPosition() + Vector3(0, 30, 0));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    EXPECT_VEC_NEAR(item->anchoredPosition(), placed, 1e-4f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListWithItsItems) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* content = MakeRect("content", canvas->transform(), {0, 0}, {0, 120});
    auto* group = content->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->childControlWidth = group->childForceExpandWidth = false;
    auto* fitter = content->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) MakeRect("item" + std::to_string(i), *content, {}, {150, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    EXPECT_EQ(content->rect().width, 5 * 150 + 4 * 20);
    EXPECT_EQ(content->rect().height, 120);  // vertical left alone

    MakeRect("item5", *content, {}, {150, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    EXPECT_EQ(content->rect().width, 6 * 150 + 5 * 20);
}

TEST_F(LayoutTest, TextReportsLayoutChangesToLiveOwnersOnly) {
    Canvas* canvas = MakeCanvas("Canvas");
    Text* label = MakeRect("label", canvas->transform())->gameObject().AddComponent<Text>();
    auto* owner = GameObject::Create("owner");
    int calls = 0;
    label->RegisterDirtyLayoutCallback(*owner, [&] { ++calls; });
    label->SetText("<b>Cars</b> 3/10");
    label->SetText("<b>Cars</b> 3/10");  // same text: no change
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->displayedText(), "Cars 3/10");
    label->supportRichText = false;
    EXPECT_EQ(label->displayedText(), "<b>Cars</b> 3/10");

    DestroyImmediate(owner);
    label->SetText("Cars 4/10");
    EXPECT_EQ(calls, 1);
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* frame = MakeRect("frame", canvas->transform(), {0, 0}, {800, 400});
    RectTransform* picture = MakeRect("picture", *frame, {0, 0}, {300, 100});
    auto* fitter = picture->gameObject().AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(1.5f);
    struct Case {
        AspectMode mode;
        Vector2 size;
    };
    const Case cases[] = {
        {AspectMode::WidthControlsHeight, {300, 200}},
        {AspectMode::HeightControlsWidth, {300, 200}},  // from the 200 just set
        {AspectMode::FitInParent, {600, 400}},
        {AspectMode::EnvelopeParent, {800, 533.333f}},
    };
    for (const Case& c : cases) {
        fitter->aspectMode = c.mode;
        LayoutRebuilder::ForceRebuildLayoutImmediate(*frame);
        EXPECT_VEC_NEAR(picture->rect().size(), c.size, 1e-3f) << static_cast<int>(c.mode);
    }
    EXPECT_VEC_NEAR(ScreenRect(*picture).center(), Vector2(960, 540), 1e-3f);  // centred in the frame
}

TEST_F(LayoutTest, SafeAreaFitterKeepsContentClearOfTheCutout) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* safe = MakeRect("SafeArea", canvas->transform());
    safe->gameObject().AddComponent<SafeAreaFitter>();
    EXPECT_EQ(ScreenRect(*safe), Rect(0, 0, 1920, 1080));
    Screen::SetCutout({88, 0, 0, 30});
    Frames(1);
    EXPECT_EQ(ScreenRect(*safe), Rect(88, 30, 1832, 1050));
}

}  // namespace
}  // namespace engine::test
