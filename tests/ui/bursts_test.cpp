// The fly-to-counter bursts and their delayed destroy.
#include <gtest/gtest.h>

#include "tests/ui/ui_root_world.h"

namespace ui_test {
namespace {

// Spawns bursts through gui under a holder object and moves the virtual clock past their delayed
// destroy, once with the burst still there and once with the holder destroyed first.
class Bursts : public UiRootWorld {};

TEST_F(Bursts, ABurstFliesToItsTargetAndIsGoneTwoAndAHalfSecondsLater) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* counter = engine::GameObject::Create("Counter");
    gui->SpawnMoneyParticleEffect(holder->transform(), &counter->transform());
    auto* burst = holder->GetComponentInChildren<engine::UIParticleBurst>();
    ASSERT_TRUE(burst);
    // A Ref reads false once its object is destroyed, so it can be tested later when the raw burst
    // pointer no longer may.
    engine::Ref<engine::GameObject> copy(&burst->gameObject());
    EXPECT_EQ(burst->attractor(), &counter->transform());
    EXPECT_TRUE(burst->isPlaying());
    Run(2.4f);
    EXPECT_TRUE(copy);
    // The total is now 2.6 s, so the two checks bracket the 2.5 s delay.
    Run(0.2f);
    EXPECT_FALSE(copy);
}

TEST_F(Bursts, WithTheHolderGoneFirstTheDelayedDestroyHasNothingToDo) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    gui->SpawnMoneyParticleEffect(holder->transform(), nullptr);
    engine::Destroy(holder);
    // Three seconds pass the 2.5 s mark.
    Run(3);
    EXPECT_TRUE(engine::FindObjectsOfType<engine::UIParticleBurst>().empty());
    gui->SpawnDiamondParticleEffect(engine::GameObject::Create("Other")->transform(), nullptr);  // no template
    EXPECT_TRUE(engine::FindObjectsOfType<engine::UIParticleBurst>().empty());
}

}  // namespace
}  // namespace ui_test
