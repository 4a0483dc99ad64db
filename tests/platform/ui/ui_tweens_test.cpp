#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class UiElementTweens : public testing_support::TestWorld {
protected:
    GameObject* panel = GameObject::Create("panel");
    RectTransform* rect = panel->UseTransform<RectTransform>();
};

TEST_F(UiElementTweens, GroupFadeInRealTimeRunsWhileTheGameIsPaused) {
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    Time::SetTimeScale(0);
    UiTweens::Fade(*group, 1, 0.25f).SetUpdate(true).SetEase(Ease::Linear);
    Frames(7);
    EXPECT_NEAR(group->alpha(), 7.0f / 15, 1e-3f);
    Frames(8);
    EXPECT_EQ(group->alpha(), 1);
}

TEST_F(UiElementTweens, GraphicFadeKeepsTheColourAndTintChangesIt) {
    Image* image = panel->AddComponent<Image>();
    image->SetColor({1, 0.5f, 0, 1});
    GameObject* label = GameObject::Create("label", rect);
    Text* text = label->AddComponent<Text>();
    UiTweens::Fade(*image, 0.2f, 0.5f);
    UiTweens::Tint(*text, {0, 0, 1, 0.5f}, 0.5f);
    Frames(30);
    EXPECT_EQ(image->color().r, 1);
    EXPECT_EQ(image->color().g, 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.2f);
    EXPECT_EQ(text->color(), Color(0, 0, 1, 0.5f));
}

TEST_F(UiElementTweens, ImageFillAndAnchoredMove) {
    Image* image = panel->AddComponent<Image>();
    image->SetFillAmount(1);
    rect->SetAnchoredPosition({0, -640});
    UiTweens::Fill(*image, 0, 7.5f).SetEase(Ease::Linear);
    UiTweens::AnchoredMove(*rect, {0, 0}, 0.25f).SetEase(Ease::OutCubic);
    Run(3.75f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UiElementTweens, KillingTheRectsTweensWithCompleteFinishesAShowAtOnce) {
    bool shown = false;
    rect->SetAnchoredPosition({0, -640});
    UiTweens::AnchoredMove(*rect, {0, 0}, 0.25f).SetDelay(0.1f).OnComplete([&] { shown = true; });
    EXPECT_EQ(Tweens::KillTarget(*rect, true), 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UiElementTweens, ADestroyedElementDropsItsFade) {
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    bool completed = false;
    UiTweens::Fade(*group, 0, 0.5f).SetId(1).OnComplete([&] { completed = true; });
    Frames(2);
    DestroyImmediate(group);
    EXPECT_EQ(Tweens::PlayingCount(1), 0);
    Frames(60);
    EXPECT_FALSE(completed);
}

}  // namespace
