#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing_support::TestWorld {};

TEST_F(ParticleSystemTest, PlaysUntilStoppedWhenLooping) {
    auto* smoke = GameObject::Create("smoke")->AddComponent<ParticleSystem>();
    EXPECT_FALSE(smoke->isPlaying());
    smoke->loop = true;
    smoke->duration = 1;
    smoke->Play();
    Run(3);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_LT(smoke->time(), 1);
    smoke->Stop();
    EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(ParticleSystemTest, OneShotEndsAfterItsDurationInGameTime) {
    auto* burst = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    burst->loop = false;
    burst->duration = 0.5f;
    burst->Play();
    Run(0.4f);
    EXPECT_TRUE(burst->isPlaying());
    Run(0.2f);
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();  // starts over
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->time(), 0);
}

TEST_F(ParticleSystemTest, EmissionSwitchAndChildren) {
    auto* root = GameObject::Create("explosion");
    auto* fire = root->AddComponent<ParticleSystem>();
    auto* sparks = GameObject::Create("sparks", &root->transform())->AddComponent<ParticleSystem>();
    fire->Play();
    EXPECT_TRUE(sparks->isPlaying());
    fire->emissionEnabled = false;
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_FALSE(fire->isEmitting());
    fire->Stop(false);
    EXPECT_FALSE(fire->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
}

}  // namespace
}  // namespace engine
