#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class TweenTiming : public testing_support::TestWorld {
protected:
    GameObject* box = GameObject::Create("box");
    Transform& t = box->transform();
    float x() const { return t.localPosition().x; }
};

TEST_F(TweenTiming, PlaysOverItsDurationInGameTime) {
    int completions = 0;
    Tween tween = Tweens::LocalMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_TRUE(tween.IsActive());
    Frames(30);
    EXPECT_NEAR(x(), 5, 1e-3f);
    Frames(29);
    EXPECT_LT(x(), 10);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(x(), 10);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, SettingsReadBack) {
    Tween tween = Tweens::LocalMove(t, {1, 0, 0}, 0.75f)
                      .SetEase(Ease::InOutBack)
                      .SetDelay(0.25f)
                      .SetLoops(0, LoopType::Yoyo)
                      .SetId(1)
                      .SetUpdate(true);
    EXPECT_EQ(tween.Duration(), 0.75f);
    EXPECT_EQ(tween.GetEase(), Ease::InOutBack);
    EXPECT_EQ(tween.Delay(), 0.25f);
    EXPECT_EQ(tween.Loops(), 1);  // 0 plays once
    EXPECT_EQ(tween.GetLoopType(), LoopType::Yoyo);
    EXPECT_EQ(tween.Id(), 1);
    EXPECT_TRUE(tween.IsRealTime());
    EXPECT_EQ(tween.SetLoops(-5).Loops(), -1);
    EXPECT_EQ(Tweens::Float(0, 1, -2, [](float) {}).Duration(), 0);
}

TEST_F(TweenTiming, TimeScaleZeroHoldsGameTimeTweensButNotRealTimeOnes) {
    GameObject* other = GameObject::Create("other");
    Tweens::LocalMove(t, {10, 0, 0}, 1);
    Tweens::LocalMove(other->transform(), {10, 0, 0}, 1).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(61);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(other->transform().localPosition().x, 10);
    Time::SetTimeScale(2);
    Frames(31);
    EXPECT_EQ(x(), 10);
}

TEST_F(TweenTiming, RealTimeTweenIgnoresASlowTimeScale) {
    Time::SetTimeScale(0.5f);
    Tween game = Tweens::LocalMove(t, {10, 0, 0}, 1);
    Tween real = Tweens::Float(0, 1, 1, [](float) {}).SetUpdate(true);
    Frames(60);
    EXPECT_TRUE(real.IsComplete());
    EXPECT_TRUE(game.IsActive());
    EXPECT_NEAR(game.Elapsed(), 0.5f, 1e-4f);
}

TEST_F(TweenTiming, DelayWaitsThenStartsFromWhereTheTargetIsThen) {
    std::vector<std::string> trace;
    Tween tween = Tweens::LocalMove(t, {10, 0, 0}, 1)
                      .SetEase(Ease::Linear)
                      .SetDelay(0.5f)
                      .OnStart([&] { trace.push_back("start"); })
                      .OnComplete([&] { trace.push_back("complete"); });
    Frames(29);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(tween.IsStarted());
    t.SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    Frames(1);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    EXPECT_NEAR(x(), 4, 1e-3f);
    Frames(30);
    EXPECT_NEAR(x(), 7, 1e-3f);
    Frames(30);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTiming, LoopsRestartOrYoyoAndEndOnTheRightSide) {
    struct Case {
        int loops;
        LoopType type;
        float at_one_and_a_half;  // value 1.5 s in
        float at_end;
    };
    const Case cases[] = {
        {2, LoopType::Restart, 5, 10},
        {2, LoopType::Yoyo, 5, 0},
        {3, LoopType::Yoyo, 5, 10},
        {3, LoopType::Restart, 5, 10},
    };
    for (const Case& c : cases) {
        float value = -1;
        int completions = 0;
        Tween tween = Tweens::Float(0, 10, 1, [&](float v) { value = v; })
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completions; });
        Frames(90);
        EXPECT_NEAR(value, c.at_one_and_a_half, 1e-3f) << c.loops;
        EXPECT_EQ(tween.CompletedLoops(), 1);
        Frames(60 * c.loops - 90);
        EXPECT_EQ(value, c.at_end) << c.loops;
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tween.CompletedLoops(), c.loops);
    }
}

TEST_F(TweenTiming, EndlessLoopsNeverComplete) {
    Tween tween = Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Run(20);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_GE(tween.CompletedLoops(), 39);
}

TEST_F(TweenTiming, UnsetEaseIsOutQuad) {
    Tweens::LocalMove(t, {1, 0, 0}, 1);
    Frames(30);
    EXPECT_NEAR(x(), 0.75f, 1e-3f);
}

TEST_F(TweenTiming, ZeroDurationCompletesAtTheFirstStep) {
    bool done = false;
    Tweens::LocalMove(t, {3, 0, 0}, 0).OnComplete([&] { done = true; });
    EXPECT_EQ(x(), 0);
    Frames(1);
    EXPECT_EQ(x(), 3);
    EXPECT_TRUE(done);
}

TEST_F(TweenTiming, ValueTweensCallTheirStepWithEachValue) {
    std::vector<int> ints;
    Vector3 vec;
    float f = 0;
    Tweens::Int(0, 3, 0.05f, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
    Tweens::Vector({0, 0, 0}, {2, 4, 6}, 0.5f, [&](Vector3 v) { vec = v; }).SetEase(Ease::Linear);
    Tweens::Float(1, 0, 0.5f, [&](float v) { f = v; });
    Frames(15);
    EXPECT_NEAR(vec.y, 2, 1e-3f);
    Frames(15);
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));  // one step per frame, then done
    EXPECT_EQ(vec, Vector3(2, 4, 6));
    EXPECT_EQ(f, 0);
}

TEST_F(TweenTiming, RotateTakesTheShortWayOrTheFullTurns) {
    GameObject* spinner = GameObject::Create("spinner");
    Tweens::LocalRotate(spinner->transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::LocalRotate(t, {0, 0, 270}, 1).SetEase(Ease::Linear);
    Frames(15);
    // A quarter of two full turns is half a turn; a quarter of the short way to 270 (-90) is -22.5.
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 180, 1e-2f);
    EXPECT_NEAR(t.localEulerAngles().z, 337.5f, 1e-2f);
    Frames(45);
    EXPECT_NEAR(Quaternion::Angle(spinner->transform().localRotation(), Quaternion::Identity()), 0, 1e-2f);
    EXPECT_NEAR(t.localEulerAngles().z, 270, 1e-2f);
}

TEST_F(TweenTiming, WorldMoveAndUniformScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({5, 0, 0});
    t.SetParent(&parent->transform(), false);
    Tweens::Move(t, {5, 2, 0}, 0.5f);
    Tweens::Scale(t, 2, 0.5f);
    Frames(30);
    EXPECT_EQ(t.position(), Vector3(5, 2, 0));
    EXPECT_EQ(t.localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTiming, ATweenStartedByACompletionPlaysFromTheNextFrame) {
    // The button pulse: up over 0.1 s, then back over 0.1 s, then the command.
    bool command = false;
    Tweens::Scale(t, 1.08f, 0.1f).OnComplete([&] { Tweens::Scale(t, 1, 0.1f).OnComplete([&] { command = true; }); });
    Frames(11);
    EXPECT_FALSE(command);
    Frames(1);
    EXPECT_TRUE(command);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTiming, AThrowingCallbackIsReportedAndEndsOnlyItsTween) {
    LogCapture log;
    Tween bad = Tweens::Float(0, 1, 1, [](float) { throw std::runtime_error("boom"); });
    Tween good = Tweens::LocalMove(t, {1, 0, 0}, 0.5f);
    Frames(31);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsComplete());
}

}  // namespace
