#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_world.h"

namespace engine::test {
namespace {

class Controls : public UiWorld {
protected:
    Controls() {
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas;
};

TEST_F(Controls, ToggleFlipsOnClickAndNotifiesOnlyRealChanges) {
    auto* toggle = MakeImage("Sound", canvas->transform())->gameObject().AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe(*toggle, [&](bool on) { values.push_back(on); });
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    TapAt({960, 540});
    EXPECT_TRUE(toggle->isOn());
    toggle->SetInteractable(false);
    TapAt({960, 540});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(values, (std::vector<bool>{true}));
}

TEST_F(Controls, SliderKeepsItsValueInRangeAndFollowsThePointer) {
    auto* slider = MakeImage("Volume", canvas->transform(), {0, 0}, {400, 40})->gameObject().AddComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.Subscribe(*slider, [&](float v) { values.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetValue(4);
    slider->SetValue(25);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValueWithoutNotify(2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 2.5 rounds to the nearest whole number
    slider->SetMinValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(values, (std::vector<float>{4, 10, 3, 5}));

    // The slider spans screen x 760..1160: pressing at 3/4 of it and dragging to its end.
    slider->SetWholeNumbers(false);
    Input::InjectPointer(0, PointerPhase::Began, {1060, 540});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 8.75f);
    Input::InjectPointer(0, PointerPhase::Moved, {1500, 540});
    Input::InjectPointer(0, PointerPhase::Ended, {1500, 540});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(Controls, ScrollViewNormalisedPositionMovesTheContent) {
    RectTransform* view = MakeRect("Scroll", canvas->transform(), {0, 0}, {300, 200});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* viewport = MakeRect("Viewport", *view, {0, 0}, {0, 0});
    viewport->SetAnchors({0, 0}, {1, 1});
    RectTransform* content = MakeRect("Content", *viewport, {0, 0}, {300, 1000});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = false;
    std::vector<Vector2> changes;
    scroll->onValueChanged.Subscribe(*scroll, [&](Vector2 p) { changes.push_back(p); });

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // top of the list showing
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);  // content no wider than the view
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_VEC_NEAR(content->anchoredPosition(), Vector2(0, 800), 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_VEC_NEAR(content->anchoredPosition(), Vector2(0, 600), 1e-3f);
    scroll->SetNormalizedPosition({0, 0.25f});  // no move, no event
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes.back().y, 0.25f, 1e-5f);
}

TEST_F(Controls, ClampedValuesOfGraphicsAndGroups) {
    Image* fill = MakeImage("Fill", canvas->transform());
    fill->type = ImageType::Filled;
    fill->SetFillAmount(1.7f);
    EXPECT_EQ(fill->fillAmount(), 1);
    fill->SetFillAmount(-0.2f);
    EXPECT_EQ(fill->fillAmount(), 0);

    auto sprite = Sprite::Create(std::make_shared<Texture2D>(64, 32, "icon"));
    fill->SetSprite(sprite);
    fill->SetNativeSize();
    EXPECT_EQ(fill->rectTransform().rect().size(), Vector2(64, 32));

    auto* preview = MakeRect("Preview", canvas->transform())->gameObject().AddComponent<RawImage>();
    EXPECT_EQ(preview->uvRect, Rect(0, 0, 1, 1));

    auto* group = fill->gameObject().AddComponent<CanvasGroup>();  // added at run time
    group->SetAlpha(3);
    EXPECT_EQ(group->alpha(), 1);
    group->SetAlpha(-1);
    EXPECT_EQ(group->alpha(), 0);
}

}  // namespace
}  // namespace engine::test
