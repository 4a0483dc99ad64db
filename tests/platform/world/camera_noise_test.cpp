#include <gtest/gtest.h>

#include <vector>

#include "platform/core/random.h"
#include "platform/world/camera_noise.h"

using namespace engine;

namespace {

std::vector<Vector3> Offsets(CameraNoise& noise, int frames, float dt = 1.0f / 60) {
    std::vector<Vector3> out;
    for (int i = 0; i < frames; ++i) {
        noise.Advance(dt);
        out.push_back(noise.positionOffset());
        out.push_back(noise.rotationOffset());
    }
    return out;
}

TEST(CameraNoiseTest, SameSeedShakesTheSameAndAnotherSeedDifferently) {
    CameraNoise a(11), b(11), c(12);
    for (CameraNoise* n : {&a, &b, &c}) n->amplitudeGain = 1;
    const auto first = Offsets(a, 120);
    EXPECT_EQ(first, Offsets(b, 120));
    EXPECT_NE(first, Offsets(c, 120));

    a.SetSeed(11);  // back to the beginning
    EXPECT_EQ(first, Offsets(a, 120));
}

TEST(CameraNoiseTest, DefaultSeedComesFromTheGlobalRandomSource) {
    Random::SetGlobalSeed(5);
    CameraNoise a;
    Random::SetGlobalSeed(5);
    CameraNoise b;
    EXPECT_EQ(a.seed(), b.seed());
}

TEST(CameraNoiseTest, AmplitudeGainScalesTheShakeAndZeroStillsIt) {
    CameraNoise unit(4), doubled(4), still(4);
    unit.amplitudeGain = 1;
    doubled.amplitudeGain = 2;
    still.amplitudeGain = 0;
    bool moved = false;
    for (int i = 0; i < 90; ++i) {
        unit.Advance(0.02f);
        doubled.Advance(0.02f);
        still.Advance(0.02f);
        const Vector3 p = unit.positionOffset(), r = unit.rotationOffset();
        EXPECT_LE(std::abs(p.x), unit.profile.positionAmplitude.x);
        EXPECT_LE(std::abs(r.z), unit.profile.rotationAmplitude.z);
        EXPECT_NEAR(doubled.positionOffset().y, 2 * p.y, 1e-6f);
        EXPECT_NEAR(doubled.rotationOffset().x, 2 * r.x, 1e-5f);
        EXPECT_EQ(still.positionOffset(), Vector3::zero());
        EXPECT_EQ(still.rotationOffset(), Vector3::zero());
        moved = moved || p != Vector3::zero();
    }
    EXPECT_TRUE(moved);
}

TEST(CameraNoiseTest, FrequencyGainSetsHowFastItMovesAndZeroFreezesIt) {
    CameraNoise slow(9), fast(9), frozen(9);
    for (CameraNoise* n : {&slow, &fast, &frozen}) n->amplitudeGain = 1;
    fast.frequencyGain = 2;
    frozen.Advance(0.3f);
    frozen.frequencyGain = 0;
    const Vector3 held = frozen.positionOffset();
    for (int i = 0; i < 50; ++i) {
        slow.Advance(0.02f);
        slow.Advance(0.02f);
        fast.Advance(0.02f);  // one step of double frequency covers two slow steps
        EXPECT_NEAR(fast.positionOffset().x, slow.positionOffset().x, 1e-5f);
        frozen.Advance(0.02f);
        EXPECT_EQ(frozen.positionOffset(), held);
    }
}

}  // namespace
