#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace engine {
namespace {

std::vector<float> Draw(Random& random, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Value());
    return values;
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    const std::vector<float> first = Draw(a, 100);
    EXPECT_EQ(first, Draw(b, 100));
    EXPECT_NE(first, Draw(c, 100));
    // Pinned draws: a change of generator would silently change every seeded replay.
    Random pinned(7);
    EXPECT_EQ(pinned.Range(0, 1000), 296);
    EXPECT_EQ(pinned.Range(0, 1000), 978);
    EXPECT_EQ(pinned.Range(0, 1000), 409);
}

TEST(RandomTest, RangeEdges) {
    Random random(1);
    struct Case {
        int min, max;
    };
    const Case cases[] = {{5, 5}, {5, 3}, {0, 1}, {-3, -2}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-10, 10}};
    for (const Case& c : cases) {
        for (int i = 0; i < 1000; ++i) {
            const int value = random.Range(c.min, c.max);
            if (c.min >= c.max) {
                ASSERT_EQ(value, c.min);
            } else {
                ASSERT_GE(value, c.min);
                ASSERT_LT(value, c.max);
            }
        }
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(3.0f, 1.0f), 3.0f);
    for (int i = 0; i < 10000; ++i) {
        const float f = random.Range(-0.1f, 0.3f);
        ASSERT_GE(f, -0.1f);
        ASSERT_LE(f, 0.3f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, IntRangeCoversEveryValueEvenly) {
    Random random(3);
    int counts[4] = {};
    for (int i = 0; i < 40000; ++i) ++counts[random.Range(0, 4)];
    for (int count : counts) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(RandomTest, GeometricSamples) {
    Random random(9);
    float furthest = 0;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
        const float sqr = random.InsideUnitSphere().SqrMagnitude();
        ASSERT_LE(sqr, 1.0f);
        furthest = std::max(furthest, sqr);
        ASSERT_NEAR(random.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_GT(furthest, 0.9f);  // fills the ball, not a shrunken one
}

TEST(RandomTest, ShuffleIsADeterministicPermutation) {
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> a = items, b = items;
    Random first(11), second(11);
    first.Shuffle(a);
    second.Shuffle(std::span<int>(b));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, items);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, items);

    std::vector<int> empty, single{5};
    first.Shuffle(empty);
    first.Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{5});
}

TEST(RandomTest, GlobalSourceCanBeReseededAndReplaced) {
    Random::SetGlobalSeed(123);
    const std::vector<float> first = Draw(Random::Global(), 10);
    Random::SetGlobalSeed(123);
    EXPECT_EQ(Draw(Random::Global(), 10), first);

    Random::Global() = Random(5);
    Random reference(5);
    EXPECT_EQ(Draw(Random::Global(), 10), Draw(reference, 10));
}

}  // namespace
}  // namespace engine
