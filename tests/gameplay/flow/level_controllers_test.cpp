// The level controllers: the jump level's intro opens the HUD at its end, the highway level hands the
// car to its traffic, the tutorial plays its timeline when the player starts it.
#include <gtest/gtest.h>

#include "gameplay/flow/game_modes.h"
#include "gameplay/flow/jump_challenge_game_mode.h"
#include "platform/anim/animator.h"
#include "platform/anim/playable_director.h"
#include "platform/traffic/traffic_system.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

using LevelControllersTest = GameplayTest;

TEST_F(LevelControllersTest, TheJumpIntroShowsItsTextThenLeavesTheCinematicCameraAndOpensTheHudAfterFourAndThreeQuarterSeconds) {
    FakeUi* ui = FakeUi::Create();
    engine::GameObject* object = engine::GameObject::Create("Jump");
    auto* jump = object->AddComponent<Q::JumpChallengeGameMode>();
    jump->animator = object->AddComponent<engine::Animator>();
    // Switched off beforehand, so an enabled animator in the table below can be credited to the
    // intro.
    jump->animator->SetEnabled(false);
    jump->cinematicVcam = engine::GameObject::Create("Cinematic");
    jump->StartGameMode();
    struct Moment {
        float at;
        std::vector<std::string> calls;
        bool animating, cinematic;
    };
    // Each row holds the state at one moment and all UI calls made up to then. The rows come in
    // pairs around a change: the text and animator start between 0.2 and 0.3 s, text and cinematic
    // camera end between 3.7 and 3.8 s, and the HUD opens between 4.7 and 4.8 s.
    const std::vector<Moment> moments{
        {0.2f, {}, false, true},
        {0.3f, {"Show ShowJumpText"}, true, true},
        {3.7f, {"Show ShowJumpText"}, true, true},
        {3.8f, {"Show ShowJumpText", "Close ShowJumpText"}, true, false},
        {4.7f, {"Show ShowJumpText", "Close ShowJumpText"}, true, false},
        {4.8f, {"Show ShowJumpText", "Close ShowJumpText", "ShowInitGameGUI true"}, true, false},
    };
    float now = 0;
    for (const Moment& m : moments) {
        // The table gives times since the start while Seconds takes a duration, hence the
        // difference. The rows must stay in rising order.
        Seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(ui->calls, m.calls) << m.at;
        EXPECT_EQ(jump->animator->enabled(), m.animating) << m.at;
        EXPECT_EQ(jump->cinematicVcam->activeSelf(), m.cinematic) << m.at;
    }
}

TEST_F(LevelControllersTest, TheHighwayGivesItsTrafficTheCarAndTheTutorialPlaysItsTimeline) {
    Flow();
    CarController* car = PlayerCar({0, 1, 0});
    engine::GameObject* object = engine::GameObject::Create("Highway");
    auto* highway = object->AddComponent<Q::HighwayGameMode>();
    auto* traffic = object->AddComponent<engine::traffic::TrafficSystem>();
    // Off until the level starts: Init has to hand over the car and also switch the traffic on.
    traffic->SetEnabled(false);
    highway->trafficComponent = traffic;
    highway->Init();
    EXPECT_TRUE(highway->isInGameMode);
    // The traffic follows the transform of the very car that was set up as the player's, not a
    // copy of its position.
    EXPECT_EQ(traffic->player.get(), &car->transform());
    EXPECT_TRUE(traffic->enabled());

    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<Q::TutorialGameMode>();
    tutorial->timeLineTutorial = tutorial->gameObject().AddComponent<engine::PlayableDirector>();
    // A length of 5 s keeps the timeline from being over already when its state is read right
    // after the start.
    tutorial->timeLineTutorial->timeline.fixedDuration = 5;
    tutorial->CustomFucn();
    EXPECT_EQ(tutorial->timeLineTutorial->state(), engine::PlayState::Playing);
}

}  // namespace
}  // namespace gameplay_test
