#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Owner : public Behaviour {};

class TweenKill : public testing_support::TestWorld {
protected:
    GameObject* box = GameObject::Create("box");
    Transform& t = box->transform();
    std::vector<std::string> trace;
    std::function<void()> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
};

TEST_F(TweenKill, KillWithCompleteJumpsToTheEndAndRunsTheCompletion) {
    Tween tween = Tweens::LocalMove(t, {10, 0, 0}, 1).OnComplete(Note("complete"));
    Frames(10);
    tween.Kill(true);
    EXPECT_EQ(t.localPosition().x, 10);
    EXPECT_EQ(trace, std::vector<std::string>{"complete"});
    EXPECT_TRUE(tween.IsComplete());
    Frames(60);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TweenKill, KillWithoutCompleteLeavesTheTargetWhereItIs) {
    Tween tween = Tweens::LocalMove(t, {10, 0, 0}, 1).OnComplete(Note("complete"));
    Frames(30);
    const float x = t.localPosition().x;
    tween.Kill();
    Frames(60);
    EXPECT_EQ(t.localPosition().x, x);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenKill, CompletingATweenStillInItsDelayStartsItFirst) {
    t.SetLocalPosition({2, 0, 0});
    Tweens::LocalMove(t, {10, 0, 0}, 1).SetDelay(5).SetId(7).OnStart(Note("start")).OnComplete(Note("complete"));
    Frames(1);
    EXPECT_EQ(Tweens::Kill(7, true), 1);
    EXPECT_EQ(t.localPosition().x, 10);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenKill, CompletingEndlessYoyoLoopsEndsTheLoopItIsIn) {
    Tween tween = Tweens::LocalMove(t, {10, 0, 0}, 1).SetLoops(-1, LoopType::Yoyo);
    Frames(90);  // in the second loop, on the way back
    tween.Complete();
    EXPECT_EQ(t.localPosition().x, 0);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenKill, KillByIdOrTargetTouchesOnlyThoseTweens) {
    GameObject* other = GameObject::Create("other");
    Tween a = Tweens::LocalMove(t, {1, 0, 0}, 1).SetId(1);
    Tween b = Tweens::Scale(t, 2, 1).SetId(2);
    Tween c = Tweens::LocalMove(other->transform(), {1, 0, 0}, 1).SetId(1);
    Tween d = Tweens::Float(0, 1, 1, [](float) {});  // no id
    EXPECT_EQ(Tweens::Kill(1, false), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(Tweens::KillTarget(t, true), 1);
    EXPECT_TRUE(b.IsComplete());
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(d.IsActive());
    EXPECT_EQ(Tweens::Kill(0, false), 0);
}

TEST_F(TweenKill, KillTargetFindsValueTweensGivenATarget) {
    Owner* owner = box->AddComponent<Owner>();
    float last = -1;
    Tween tween = Tweens::Float(0, 1, 1, [&](float v) { last = v; }).SetTarget(*owner);
    EXPECT_EQ(Tweens::KillTarget(*owner, true), 1);
    EXPECT_EQ(last, 1);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenKill, PlayingCountOfIdOneFollowsTheTweensLife) {
    EXPECT_EQ(Tweens::PlayingCount(1), 0);
    Tweens::Scale(t, 1.08f, 0.1f).SetId(1);
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetId(1).SetDelay(0.5f);  // counts while it waits
    Tweens::LocalMove(t, {1, 0, 0}, 5).SetId(2);
    EXPECT_EQ(Tweens::PlayingCount(1), 2);
    Frames(6);
    EXPECT_EQ(Tweens::PlayingCount(1), 1);
    Frames(54);
    EXPECT_EQ(Tweens::PlayingCount(1), 0);
    EXPECT_EQ(Tweens::PlayingCount(2), 1);
}

TEST_F(TweenKill, PlayingCountIgnoresTweensOfADestroyedTarget) {
    Tweens::LocalMove(t, {1, 0, 0}, 1).SetId(1);
    DestroyImmediate(box);
    EXPECT_EQ(Tweens::PlayingCount(1), 0);
}

TEST_F(TweenKill, ADestroyedTargetDropsTheTweenWithoutAnyCall) {
    Tween tween = Tweens::LocalMove(t, {10, 0, 0}, 0.5f).SetId(1).OnUpdate(Note("update")).OnComplete(Note("complete"));
    Frames(5);
    trace.clear();
    Destroy(box);
    Frames(1);  // gone at the end of this frame
    trace.clear();
    Frames(60);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::Kill(1, true), 0);
    tween.Complete();
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenKill, ADestroyedValueTweenTargetStopsThePerStepCallback) {
    Owner* owner = box->AddComponent<Owner>();
    int steps = 0;
    Tweens::Float(0, 1, 1, [&](float) { ++steps; }).SetTarget(*owner);
    Frames(3);
    EXPECT_EQ(steps, 3);
    DestroyImmediate(owner);
    Frames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenKill, ACallbackWhoseOwnerIsDestroyedIsNotCalled) {
    GameObject* holder = GameObject::Create("holder");
    Owner* owner = holder->AddComponent<Owner>();
    bool called = false;
    Tween tween = Tweens::LocalMove(t, {1, 0, 0}, 0.5f).OnComplete(*owner, [&] { called = true; });
    Destroy(holder);
    Frames(31);
    EXPECT_TRUE(tween.IsComplete());  // the tween of a live target plays on
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_FALSE(called);
}

TEST(TweenHandle, AnEmptyHandleDoesNothing) {
    Tween empty;
    empty.SetEase(Ease::Linear).SetLoops(2).OnComplete([] { FAIL(); }).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0);
}

}  // namespace
