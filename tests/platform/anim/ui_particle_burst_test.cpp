#include <gtest/gtest.h>

#include "platform/anim/ui_particle_burst.h"
#include "platform/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Bursts : public testing_support::TestWorld {
protected:
    GameObject* icon = GameObject::Create("moneyStuntIcon");
    GameObject* counter = GameObject::Create("totalMoneyIcon");
    UIParticleBurst* burst = icon->AddComponent<UIParticleBurst>();
    Bursts() {
        counter->transform().SetPosition({300, 200, 0});
        burst->count = 8;
        burst->flightTime = 1;
        burst->spread = 20;
    }
};

TEST_F(Bursts, ParticlesFlyToTheAttractorAndArriveAfterTheirFlight) {
    burst->SetAttractor(&counter->transform());
    burst->Play();
    ASSERT_EQ(burst->particles().size(), 8u);
    for (const auto& p : burst->particles()) EXPECT_LE(p.position.Magnitude(), 20.0f);
    Frames(30);
    for (const auto& p : burst->particles()) {
        EXPECT_GT(Vector3::Distance(p.position, p.start), 0);
        EXPECT_LT(Vector3::Distance(p.position, counter->transform().position()),
                  Vector3::Distance(p.start, counter->transform().position()));
    }
    counter->transform().SetPosition({-300, 0, 0});  // a moving target is followed
    Frames(29);
    EXPECT_TRUE(burst->isPlaying());
    for (const auto& p : burst->particles()) EXPECT_LT(p.position.x, 0);
    Frames(1);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(burst->arrivedCount(), 8);
}

TEST_F(Bursts, WithoutAnAttractorParticlesStayAndVanish) {
    burst->Play();
    const Vector3 first = burst->particles()[0].position;
    Frames(30);
    EXPECT_EQ(burst->particles()[0].position, first);
    Frames(30);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(burst->arrivedCount(), 0);
}

TEST_F(Bursts, ADestroyedAttractorLeavesTheParticlesWhereTheyAre) {
    burst->SetAttractor(&counter->transform());
    burst->Play();
    Frames(10);
    DestroyImmediate(counter);
    EXPECT_EQ(burst->attractor(), nullptr);
    const Vector3 at = burst->particles()[0].position;
    Frames(10);
    EXPECT_EQ(burst->particles()[0].position, at);
    Frames(40);
    EXPECT_FALSE(burst->isPlaying());
}

}  // namespace
