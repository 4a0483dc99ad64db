#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Owner : public Behaviour {};

class Sequences : public testing_support::TestWorld {
protected:
    GameObject* box = GameObject::Create("box");
    Transform& t = box->transform();
    std::vector<std::string> trace;
    float x() const { return t.localPosition().x; }
};

TEST_F(Sequences, AppendJoinInsertIntervalAndCallbackOnOneTimeline) {
    GameObject* other = GameObject::Create("other");
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { trace.push_back("callback"); })
        .Append(Tweens::LocalMove(t, {3, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Insert(0.25f, Tweens::LocalMove(other->transform(), {0, 1, 0}, 0.25f).SetEase(Ease::Linear))
        .OnComplete([&] { trace.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq.Length(), 1.5f);
    Frames(15);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(other->transform().localPosition().y, 0, 1e-3f);  // its slot starts at 0.25 s
    Frames(15);
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(other->transform().localPosition().y, 1);
    Frames(29);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(x(), 1);  // the interval
    Frames(1);
    EXPECT_EQ(trace, std::vector<std::string>{"callback"});
    Frames(15);
    EXPECT_NEAR(x(), 2, 1e-3f);  // the second move starts from where the first one ended
    Frames(15);
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(Sequences, ChildrenLeaveTheTopLevelAndFollowTheSequenceClock) {
    Tween child = Tweens::LocalMove(t, {1, 0, 0}, 1).SetId(1);
    Sequence seq = Tweens::CreateSequence();
    seq.Append(child).SetUpdate(true).SetId(3);
    EXPECT_TRUE(child.IsNested());
    EXPECT_EQ(Tweens::PlayingCount(1), 0);
    EXPECT_EQ(Tweens::PlayingCount(3), 1);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(x(), 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, RestartLoopsRewindEveryChild) {
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2);
    Frames(45);
    EXPECT_NEAR(x(), 1.5f, 1e-3f);
    Frames(30);  // a quarter into the second loop: the first move again, from 0
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    Frames(45);
    EXPECT_EQ(x(), 2);
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(Sequences, YoyoPlaysTheTimelineBackwardsAndFiresCallbacksOnEachPass) {
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { trace.push_back("middle"); })
        .Append(Tweens::LocalMove(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Frames(75);
    EXPECT_NEAR(x(), 1.5f, 1e-3f);
    Frames(45);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(Sequences, KillWithCompleteRunsTheWholeTimelineAtOnce) {
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMove(t, {1, 0, 0}, 1).OnComplete([&] { trace.push_back("first"); }))
        .AppendCallback([&] { trace.push_back("callback"); })
        .Append(Tweens::Scale(t, 3, 1))
        .SetId(1)
        .OnComplete([&] { trace.push_back("sequence"); });
    Frames(3);
    EXPECT_EQ(Tweens::Kill(1, true), 1);
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "callback", "sequence"}));
}

TEST_F(Sequences, ADestroyedChildTargetDropsTheWholeSequenceSilently) {
    GameObject* other = GameObject::Create("other");
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMove(other->transform(), {1, 0, 0}, 0.5f))
        .AppendCallback([&] { trace.push_back("callback"); })
        .Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f))
        .OnComplete([&] { trace.push_back("complete"); });
    Frames(5);
    DestroyImmediate(other);
    Frames(90);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, ACallbackWhoseOwnerIsGoneIsSkipped) {
    GameObject* holder = GameObject::Create("holder");
    Owner* owner = holder->AddComponent<Owner>();
    Sequence seq = Tweens::CreateSequence();
    seq.AppendInterval(0.2f).AppendCallback(*owner, [&] { trace.push_back("owned"); }).AppendCallback([&] {
        trace.push_back("free");
    });
    Destroy(holder);
    Frames(13);
    EXPECT_EQ(trace, std::vector<std::string>{"free"});
}

TEST_F(Sequences, OnlyNewTweensCanBeAdded) {
    LogCapture log;
    Tween playing = Tweens::LocalMove(t, {1, 0, 0}, 1);
    Frames(1);
    Sequence seq = Tweens::CreateSequence();
    seq.Append(playing);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "only a tween that has not played yet"));
    EXPECT_EQ(seq.Length(), 0);
    Tween fresh = Tweens::Scale(t, 2, 1);
    seq.Append(fresh);
    Sequence another = Tweens::CreateSequence();
    another.Append(fresh);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already belongs to a sequence"));
    Frames(1);
    seq.Append(Tweens::Scale(t, 1, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has started"));
    EXPECT_FLOAT_EQ(seq.Length(), 1);
}

TEST_F(Sequences, AChildsDelayIsPartOfItsSlot) {
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq.Length(), 1);
    Frames(29);
    EXPECT_EQ(x(), 0);
    Frames(16);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
}

}  // namespace
