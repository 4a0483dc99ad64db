#include "platform/render/adaptive_performance.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class RecordingScaler : public AdaptivePerformanceScaler {
public:
    std::vector<int> levels;
    int enabled_calls = 0, disabled_calls = 0;

protected:
    void OnEnabled() override { ++enabled_calls; }
    void OnDisabled() override { ++disabled_calls; }
    void OnLevel() override { levels.push_back(currentLevel()); }
};

class AdaptivePerformanceTest : public testing_support::TestWorld {
protected:
    RecordingScaler* MakeScaler(int max_level) {
        ConstructionScope scope;
        auto* scaler = GameObject::Create("scaler")->AddComponent<RecordingScaler>();
        scaler->maxLevel = max_level;
        return scaler;
    }
};

TEST_F(AdaptivePerformanceTest, LevelStaysFixedUntilTheSourceChanges) {
    RecordingScaler* scaler = MakeScaler(4);
    Frames(10);
    EXPECT_EQ(AdaptivePerformance::currentLevel(), 0);
    EXPECT_TRUE(scaler->levels.empty());
    EXPECT_EQ(scaler->enabled_calls, 1);
}

TEST_F(AdaptivePerformanceTest, ScalersFollowLevelChangesWithinTheirMaximum) {
    RecordingScaler* scaler = MakeScaler(4);
    AdaptivePerformance::SetLevel(2);
    AdaptivePerformance::SetLevel(2);  // no change, no call
    AdaptivePerformance::SetLevel(7);
    AdaptivePerformance::SetLevel(-1);
    EXPECT_EQ(scaler->levels, (std::vector<int>{2, 4, 0}));
    EXPECT_EQ(AdaptivePerformance::currentLevel(), 0);
}

TEST_F(AdaptivePerformanceTest, DisabledScalersCatchUpWhenEnabledAgain) {
    RecordingScaler* scaler = MakeScaler(4);
    scaler->SetEnabled(false);
    EXPECT_EQ(scaler->disabled_calls, 1);
    AdaptivePerformance::SetLevel(3);
    EXPECT_TRUE(scaler->levels.empty());
    scaler->SetEnabled(true);
    EXPECT_EQ(scaler->levels, (std::vector<int>{3}));
}

TEST_F(AdaptivePerformanceTest, DestroyedScalerIsNotCalled) {
    RecordingScaler* scaler = MakeScaler(4);
    int count = 0;
    AdaptivePerformance::levelChanged().Subscribe([&](int) { ++count; });
    DestroyImmediate(&scaler->gameObject());
    AdaptivePerformance::SetLevel(1);  // would touch freed memory if the scaler were still subscribed
    EXPECT_EQ(count, 1);
    EXPECT_EQ(AdaptivePerformance::levelChanged().count(), 1u);
}

}  // namespace
}  // namespace engine
