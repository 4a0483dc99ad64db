// The timelines' hooks: tutorial captions come and go with their activation clips in order, the
// spin effect fakes the spin with the car's tire smoke while it is on, and their disable hooks do
// nothing harmful when the scene goes with the HUD and the car already gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/vehicle/vehicle_upgrade.h"
#include "platform/anim/playable_director.h"
#include "tests/content/garage/garage_world.h"
#include "ui/timeline/tutorial.h"

namespace content_test {
namespace {

using Timelines = GarageWorld;

// A countdown of three captions, a second each, and a spin over the whole of it.
engine::PlayableDirector* Countdown() {
    engine::GameObject* holder = engine::GameObject::Create("Countdown");
    auto* director = holder->AddComponent<engine::PlayableDirector>();
    float at = 0;
    for (TextType caption : {TextType::Three, TextType::Two, TextType::One}) {
        engine::GameObject* object = engine::GameObject::Create(Base::EnumName(caption), &holder->transform());
        object->AddComponent<Tutorial>()->textType = caption;
        object->SetActive(false);
        director->timeline.activationTracks.push_back({object, {{at, at + 1}}, engine::PostPlaybackState::Inactive});
        at += 1;
    }
    engine::GameObject* spin = engine::GameObject::Create("Spin", &holder->transform());
    spin->AddComponent<Q::EffectTimeLineActive>();
    spin->SetActive(false);
    director->timeline.activationTracks.push_back({spin, {{0, at}}, engine::PostPlaybackState::Inactive});
    return director;
}

// The caption popups of the HUD that are up.
std::vector<std::string> Captions() {
    std::vector<std::string> up;
    auto* hud = dynamic_cast<engine::Component*>(Q::GameHud());
    for (const char* name : {"Three", "Two", "One"}) {
        engine::Transform* found = hud ? hud->transform().Find("SafeArea/" + std::string(name)) : nullptr;
        if (found && found->gameObject().activeSelf()) up.emplace_back(name);
    }
    return up;
}

TEST_F(Timelines, CaptionsFollowTheirClipsInOrderAndTheSpinSmokesWhileOn) {
    ASSERT_TRUE(DriveOff());
    engine::PlayableDirector* countdown = Countdown();
    countdown->Play();
    std::vector<std::vector<std::string>> seen;
    for (int second = 0; second < 3; ++second) {
        Settle(0.6f);
        seen.push_back(Captions());
        EXPECT_TRUE(Flow()->fakeSpin);
        EXPECT_TRUE(Q::DataManager::Instance()->currentVehicleUpgrade->smokeParticle->isPlaying());
        Settle(0.4f);
    }
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"Three"}, {"Two"}, {"One"}}));
    Settle(1);
    EXPECT_TRUE(Captions().empty());
    EXPECT_FALSE(Flow()->fakeSpin);
    EXPECT_FALSE(Q::DataManager::Instance()->currentVehicleUpgrade->smokeParticle->isPlaying());
}

TEST_F(Timelines, TheHooksSurviveTheSceneGoingWhilePlaying) {
    ASSERT_TRUE(DriveOff());
    Countdown()->Play();
    Settle(0.5f);
    ASSERT_FALSE(Captions().empty());
    ASSERT_TRUE(BackHome()) << "the free-roam scene goes with the timeline playing";
    EXPECT_FALSE(Flow()->fakeSpin);
}

}  // namespace
}  // namespace content_test
