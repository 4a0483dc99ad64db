#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/tween/offset_curves.h"
#include "platform/tween/tweens.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

TEST(PunchCurve, SwingsOutAtFullSizeThenDiesDownToZero) {
    const detail::PunchCurve curve({10, 0, 0}, 1, 4, 0.5f);
    EXPECT_EQ(curve.swings(), 4);
    EXPECT_EQ(curve.At(0), Vector3::zero());
    EXPECT_NEAR(curve.At(0.125f).x, 10, 1e-4f);      // first swing, full punch
    EXPECT_NEAR(curve.At(0.375f).x, -3.75f, 1e-4f);  // back swing: 3/4 size, half elasticity
    EXPECT_NEAR(curve.At(0.625f).x, 5, 1e-4f);
    EXPECT_EQ(curve.At(1), Vector3::zero());
}

TEST(PunchCurve, ZeroElasticityNeverGoesBehindTheStart) {
    const detail::PunchCurve curve({0, 5, 0}, 0.5f, 10, 0);
    for (float t = 0; t <= 1; t += 0.01f) EXPECT_GE(curve.At(t).y, 0) << t;
}

TEST(ShakePath, StaysWithinStrengthPerAxisShrinksAndEndsAtZero) {
    Random random(7);
    const detail::ShakePath path({4, 2, 0}, 1, 10, 90, true, random);
    ASSERT_EQ(path.points().size(), 10u);
    for (const Vector3& p : path.points()) {
        EXPECT_LE(std::fabs(p.x), 4.0f);
        EXPECT_LE(std::fabs(p.y), 2.0f);
        EXPECT_EQ(p.z, 0);  // no strength on that axis
    }
    EXPECT_GT(path.points()[0].Magnitude(), path.points()[8].Magnitude());
    EXPECT_EQ(path.At(1), Vector3::zero());
    EXPECT_EQ(path.At(0), Vector3::zero());
}

TEST(ShakePath, SmallRandomnessSwingsBackAndForth) {
    Random random(3);
    const detail::ShakePath path({1, 1, 1}, 1, 8, 0, false, random);
    for (size_t i = 1; i + 1 < path.points().size(); ++i)
        EXPECT_LT(Vector3::Dot(path.points()[i], path.points()[i - 1]), -0.99f);
}

class PunchShake : public testing_support::TestWorld {
protected:
    GameObject* box = GameObject::Create("box");
    Transform& t = box->transform();
};

TEST_F(PunchShake, EveryPunchAndShakeEndsExactlyWhereItStarted) {
    const Vector3 position(3, 4, 5);
    const Quaternion rotation = Quaternion::Euler(0, 30, 0);
    const Vector3 scale(1, 2, 1);
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
    Tweens::PunchPosition(t, {0, 20, 0}, 0.5f, 10, 1);
    Tweens::PunchRotation(t, {0, 0, 30}, 0.5f);
    Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f);
    Frames(8);
    EXPECT_NE(t.localPosition(), position);
    EXPECT_NE(t.localScale(), scale);
    Frames(22);
    EXPECT_EQ(t.localPosition(), position);
    EXPECT_EQ(t.localRotation(), rotation);
    EXPECT_EQ(t.localScale(), scale);

    Tweens::ShakePosition(t, 0.5f, {5, 5, 0}, 10, 90, false, true);
    Tweens::ShakeRotation(t, 0.5f, {0, 0, 15});
    Tweens::ShakeScale(t, 0.5f, {0.1f, 0.1f, 0.1f});
    Frames(8);
    EXPECT_NE(t.localPosition(), position);
    Frames(22);
    EXPECT_EQ(t.localPosition(), position);
    EXPECT_EQ(t.localRotation(), rotation);
    EXPECT_EQ(t.localScale(), scale);
}

TEST_F(PunchShake, SnappingKeepsTheShakenPositionOnWholeUnits) {
    t.SetLocalPosition({0.5f, 0, 0});
    Tweens::ShakePosition(t, 1, {30, 30, 0}, 10, 90, true);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const Vector3 p = t.localPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

TEST_F(PunchShake, TheSameSeedShakesTheSameWay) {
    auto shake = [&] {
        Random::SetGlobalSeed(42);
        t.SetLocalPosition({0, 0, 0});
        Tweens::ShakePosition(t, 1, {5, 5, 5});
        Frames(10);
        const Vector3 p = t.localPosition();
        Tweens::KillTarget(t);
        return p;
    };
    EXPECT_EQ(shake(), shake());
}

TEST_F(PunchShake, ADestroyedTargetStopsTheShake) {
    bool completed = false;
    Tween tween = Tweens::ShakePosition(t, 0.5f, {5, 5, 5}).OnComplete([&] { completed = true; });
    Frames(3);
    DestroyImmediate(box);
    Frames(60);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
