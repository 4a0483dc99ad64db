#include <gtest/gtest.h>

#include "platform/tween/ease.h"

using namespace engine;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int value = 0; value <= 35; ++value) {
        const Ease ease = static_cast<Ease>(value);
        EXPECT_EQ(EaseProgress(ease, 0), 0.0f) << value;
        EXPECT_EQ(EaseProgress(ease, 1), 1.0f) << value;
        EXPECT_EQ(EaseProgress(ease, -0.5f), 0.0f) << value;
        EXPECT_EQ(EaseProgress(ease, 1.5f), 1.0f) << value;
    }
}

TEST(Ease, CurvesBetweenTheEnds) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        // Flash blinks: end value after the first fifth, start value after the second.
        {Ease::Flash, 0.2f, 1.0f},
        {Ease::Flash, 0.4f, 0.0f},
        {Ease::Flash, 0.1f, 0.5f},
        // A value that is no ease (a bad data entry) behaves as the default.
        {static_cast<Ease>(99), 0.5f, 0.75f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseProgress(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_LT(EaseProgress(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseProgress(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EaseProgress(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_LT(EaseProgress(Ease::InElastic, 0.9f), 0.0f);
}

TEST(Ease, FixedNumberingOfTheStoredValues) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::OutCubic), 9);
    EXPECT_EQ(static_cast<int>(Ease::InCubic), 8);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
}
