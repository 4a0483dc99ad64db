#include "foundation/core/ultilities.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "tests/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using QuavGame::Ultilities::Ultilities;

class UltilitiesTest : public FoundationTest {
protected:
    // A 200 x 100 viewport over a 1000 x 100 list whose left edge starts at the viewport's.
    void SetUp() override {
        auto* viewObject = engine::GameObject::Create("Scroll View");
        auto* viewRect = viewObject->UseTransform<engine::RectTransform>();
        viewRect->SetSizeDelta({200, 100});
        view = viewObject->AddComponent<engine::ScrollRect>();
        auto* contentObject = engine::GameObject::Create("Content", viewRect);
        content = contentObject->UseTransform<engine::RectTransform>();
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({1000, 100});
        content->SetAnchoredPosition({-100, 0});
        view->content = content;
        view->viewport = viewRect;
        auto* itemObject = engine::GameObject::Create("Item", content);
        item = itemObject->UseTransform<engine::RectTransform>();
        item->SetAnchors({0, 0.5f}, {0, 0.5f});
        item->SetSizeDelta({100, 100});
        item->SetAnchoredPosition({700, 0});
    }

    engine::ScrollRect* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* item = nullptr;
};

TEST_F(UltilitiesTest, MaxAbsKeepsTheEarlierOfEqualMagnitudes) {
    const std::vector<float> values{-3, 2, 3};
    EXPECT_EQ(Ultilities::MaxAbs(values), -3);
    EXPECT_EQ(Ultilities::MaxAbs({}), 0);
}

TEST_F(UltilitiesTest, AnglesBetweenHeadings) {
    EXPECT_NEAR(Ultilities::CalculateAngle(engine::Quaternion::Euler(0, 10, 0), engine::Quaternion::Euler(0, 100, 0)), 90, 1e-3);
    EXPECT_NEAR(Ultilities::CalculateAngle(engine::Quaternion::Euler(0, 350, 0), engine::Quaternion::Euler(0, 20, 0)), 30, 1e-3);
    EXPECT_NEAR(Ultilities::CalculateAngle(engine::Quaternion::Euler(0, 0, 0), engine::Quaternion::Euler(0, 180, 0)), 180, 1e-3);
    EXPECT_NEAR(Ultilities::CalculateAngle(engine::Quaternion::Euler(0, 90, 0), engine::Quaternion::Euler(0, 0, 0)), -90, 1e-3);
    const engine::Vector3 up = engine::Vector3::up();
    EXPECT_EQ(Ultilities::ChaseAngle(engine::Vector3::forward(), engine::Vector3::right(), up), 1);
    EXPECT_EQ(Ultilities::ChaseAngle(engine::Vector3::forward(), engine::Vector3::left(), up), -1);
    EXPECT_EQ(Ultilities::ChaseAngle(engine::Vector3::forward(), engine::Vector3::forward(), up), 0);
}

TEST_F(UltilitiesTest, FocusCentresAPointOrAnItemAlongTheScrollingAxis) {
    EXPECT_NEAR(Ultilities::CalculateFocusedScrollPosition(*view, engine::Vector2{500, 50}).x, 0.5f, 1e-4);
    EXPECT_NEAR(Ultilities::CalculateFocusedScrollPosition(*view, engine::Vector2{50, 50}).x, 0, 1e-4) << "clamped";
    const engine::Vector2 onItem = Ultilities::CalculateFocusedScrollPosition(*view, *item);
    EXPECT_NEAR(onItem.x, 0.75f, 1e-4);

    const float vertical = view->normalizedPosition().y;
    EXPECT_EQ(onItem.y, vertical) << "content that fits the viewport keeps its position";

    engine::LogCapture capture;
    Ultilities::FocusOnItem(*view, *item);
    EXPECT_NEAR(view->normalizedPosition().x, 0.75f, 1e-3);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "(0.75, "));
}

TEST_F(UltilitiesTest, FocusSequenceEasesInRealTimeWhilePaused) {
    engine::Time::SetTimeScale(0);
    engine::RoutineHandle run = view->StartCoroutine(Ultilities::FocusOnItemSequence(view, item, 2));
    Run(0.25f);
    const float midway = view->normalizedPosition().x;
    EXPECT_GT(midway, 0.75f * 0.5f) << "eased out: more than half way after half the time";
    EXPECT_LT(midway, 0.75f);
    Run(0.3f);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_NEAR(view->normalizedPosition().x, 0.75f, 1e-3);
    engine::Time::SetTimeScale(1);
}

TEST_F(UltilitiesTest, FocusSequenceWithoutSpeedSnapsAtOnce) {
    engine::RoutineHandle run = view->StartCoroutine(Ultilities::FocusOnItemSequence(view, item, 0));
    EXPECT_NEAR(view->normalizedPosition().x, 0.75f, 1e-3);
    Frames(1);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(UltilitiesTest, FocusSequenceEndsWhenTheViewIsDestroyed) {
    auto* runner = engine::GameObject::Create("Runner")->AddComponent<engine::Image>();
    engine::RoutineHandle run = runner->StartCoroutine(Ultilities::FocusOnItemSequence(view, item, 1));
    Frames(2);
    engine::Destroy(&view->gameObject());
    Frames(3);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(UltilitiesTest, TopmostParentComponentSkipsTheObjectItself) {
    auto* top = engine::GameObject::Create("Top");
    top->AddComponent<engine::ScrollRect>();
    auto* middle = engine::GameObject::Create("Middle", &top->transform());
    middle->AddComponent<engine::ScrollRect>();
    auto* leaf = engine::GameObject::Create("Leaf", &middle->transform());
    leaf->AddComponent<engine::ScrollRect>();
    EXPECT_EQ(Ultilities::GetTopmostParentComponent<engine::ScrollRect>(leaf->transform()),
              top->GetComponent<engine::ScrollRect>());
    EXPECT_EQ(Ultilities::GetTopmostParentComponent<engine::ScrollRect>(top->transform()), nullptr);
}

}  // namespace
}  // namespace foundation_test
