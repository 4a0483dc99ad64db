// The game HUD's level-end sequences and the reward panel on the real game canvas: the finish and fail
// screens on their timers, the reward lines of each mode with their money paid once per opening, the
// climb's restart offer, and the hunting points against the level's target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/core/ads_manager.h"
#include "foundation/settings/game_datas.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/jump_challenge_game_mode.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/vehicle/ui_pedal.h"
#include "platform/ui/text.h"
#include "tests/content/support/content_world.h"
#include "tests/gameplay/support/fake_free_roam.h"
#include "ui/canvas/level_reward.h"

namespace content_test {
namespace {

using gameplay_test::FakeFreeRoam;

// Boots the real game into free roam for each test, then runs the HUD's level-end sequences and
// measures them in game time. A test sets the mode and the stunt lines on the shared flow, opens a
// screen through the HUD, waits for a named group to come up and compares texts, money and levels.
// The flow has to be filled before the screen opens, because the reward panel builds its lines
// from it. Closes run as coroutines, so their effects are checked only after some more game time.
class LevelEndTest : public ContentWorld {
protected:
    // The HUD is looked up only after the drive into free roam. A fatal failure here keeps the
    // test body from running, so the tests use hud without a null check.
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(DriveOff());
        hud = Hud();
        ASSERT_TRUE(hud);
    }

    static bool Up(const std::string& name) { return engine::ScreenPointOf(name).has_value(); }

    // Runs until the group is on screen; the game time it took.
    float TimeUntilUp(const std::string& name, float seconds = 10) {
        const float start = engine::Time::time();
        // The result of the wait is not looked at: when the group stays away, the time returned is
        // about the whole limit, which the callers' EXPECT_NEAR then rejects.
        RunUntil([name] { return Up(name); }, seconds);
        return engine::Time::time() - start;
    }

    Q::LevelReward* Reward() const { return dynamic_cast<Q::LevelReward*>(hud->levelReward()); }

    // The reward panel opened on the queue as it stands, up to its buttons; the lines it showed.
    std::vector<std::string> OpenReward() {
        hud->ShowGamePopup("FinishLevel", true);
        // The lines come in one after another and the buttons after them, so the restart button
        // being up means the list is complete.
        RunUntil([] { return Up("RestartFinish"); }, 15);
        std::vector<std::string> lines;
        // The first child holds the label and the second the amount: {"JUMP", "40m", 80} reads
        // "JUMP 40m +80". A stunt with an empty value keeps its separating space, hence the two
        // spaces in "LEVEL PASSED  +1000".
        for (const auto& line : Reward()->rewarItems)
            lines.push_back(line->transform().GetChild(0)->GetComponent<engine::Text>()->text() + " " +
                            line->transform().GetChild(1)->GetComponent<engine::Text>()->text());
        return lines;
    }

    void Close(bool restart, bool quit) {
        // Only starts the close; the caller has to run some frames before the money and the screen
        // can be checked.
        Reward()->StartCoroutine(Reward()->IClose(restart, quit));
    }

    Q::CanvasGame* hud = nullptr;
};

TEST_F(LevelEndTest, TheFailScreenComesUpSixSecondsAfterTheFailAndItsButtonsAQuarterSecondLater) {
    // With interstitials off no ad comes between the screens, so the timers are measured alone.
    Q::GameDatas::SetUseInter("false");
    hud->ShowFailed();
    Run(0.5f);
    EXPECT_FALSE(Up("GameButtons")) << "the layout hides at once";
    // Each wait starts where the last one ended: 0.5 + 2.0 brings the character at 2.5 s, and 3.5
    // more bring the screen at 6.0 s.
    EXPECT_NEAR(TimeUntilUp("CharacterFail"), 2.0f, 0.05f);
    EXPECT_NEAR(TimeUntilUp("FailedLevel"), 3.5f, 0.05f) << "6.0 s after the fail";
    EXPECT_NEAR(TimeUntilUp("FailedButton"), 0.25f, 0.05f);
    EXPECT_FALSE(Up("CharacterFail"));
    Flow()->StartCoroutine(hud->ICloseFailed());
    Run(1);
    EXPECT_FALSE(Up("FailedButton"));
    EXPECT_FALSE(Up("FailedLevel"));
}

TEST_F(LevelEndTest, TheFinishScreenComesUpTwoAndAHalfSecondsAfterTheFinish) {
    hud->ShowFinish();
    EXPECT_NEAR(TimeUntilUp("FinishLevel"), 2.5f, 0.05f);
}

// The ads each level end asks of the real ads core: the interstitial of its placement (only while
// the stored switch allows interstitials), then the medium rectangle, which its screen's close takes
// down again.
TEST_F(LevelEndTest, ALevelEndAsksForItsInterstitialAndShowsTheMediumRectangleUntilItsScreenCloses) {
    using Base::Ads::AdsManager;
    std::vector<std::string> requests;
    // The subscription is kept in a local declared after the list it writes to, so the listener
    // ends before the list does.
    const engine::Subscription heard = AdsManager::OnStateChanged.Scoped(
        [&](Base::Ads::AdType type, Base::Ads::AdEvent event, std::string placement, std::string) {
            if (type == Base::Ads::AdType::Inter && event == Base::Ads::AdEvent::ShowRequest)
                requests.push_back(placement);
        });
    struct Case {
        const char* name;
        bool finish;
        const char* useInter;
        std::vector<std::string> requested;
    };
    const std::vector<Case> cases{
        {"finish", true, "true", {"ad_interstitial_finishlevel"}},
        {"fail", false, "true", {"ad_interstitial_faillevel"}},
        {"fail without interstitials", false, "false", {}},
    };
    for (const Case& c : cases) {
        requests.clear();
        Q::GameDatas::SetUseInter(c.useInter);
        AdsManager::SetLastTimeShowAd(AdsManager::Now() - 600);  // the pacing open for each case
        if (c.finish) {
            hud->ShowFinish();
        } else {
            hud->ShowFailed();
        }
        RunUntil([c] { return Up(c.finish ? "FinishLevel" : "FailedButton"); }, 15);
        RunUntil([] { return engine::Time::timeScale() > 0; }, 5);  // past the interstitial
        EXPECT_EQ(requests, c.requested) << c.name;
        EXPECT_TRUE(AdsManager::IsShowMrecRequest()) << c.name;
        // Each screen has its own close, and it must run before the next case: the rectangle has
        // to be down again for that case to prove it asked for its own.
        if (c.finish) {
            Close(false, false);
        } else {
            Flow()->StartCoroutine(hud->ICloseFailed());
        }
        Run(1);
        EXPECT_FALSE(AdsManager::IsShowMrecRequest()) << c.name;
    }
}

TEST_F(LevelEndTest, AJumpRewardShowsThePassEntryAndTheContainersAndAdvancesTheLevelOnce) {
    engine::GameObject* level = engine::GameObject::Create("JumpLevel");
    auto* jump = level->AddComponent<Q::JumpChallengeGameMode>();
    jump->totalContainer = 5;
    Flow()->jumpChallengeGameMode = jump;
    Flow()->gameMode = Q::GAMEMODE::JumpChalenge;
    Flow()->containerPass = 3;
    Q::GameDatas::SetCurrentLevelJump(2);  // the last of three records
    Flow()->stuntStrings.emplace_back("LEVEL PASSED", "", 1000);
    EXPECT_EQ(OpenReward(), (std::vector<std::string>{"LEVEL PASSED  +1000", "PASS 3/5  +300"}));
    EXPECT_EQ(Q::GameDatas::CurrentLevelJump(), 0) << "after the last record, back to the first";
    // The stunt's 1000 and the pass entry's 300.
    EXPECT_EQ(Flow()->levelTotalPassedMoney, 1300);
}

TEST_F(LevelEndTest, AHighwayRewardShowsTheHealthLeftAndAtMostThreeLinesArePaid) {
    engine::GameObject* level = engine::GameObject::Create("HighwayLevel");
    auto* highway = level->AddComponent<Q::GameModeBase>();
    // The fraction shows how the label is made: 42.7 is cut to 42, where rounding would give 43.
    highway->gameModeHeath = 42.7f;
    Flow()->gameModeBase = highway;
    Flow()->gameMode = Q::GAMEMODE::Highway;
    Flow()->stuntStrings.emplace_back("LEVEL PASSED", "", 2000);
    EXPECT_EQ(OpenReward(), (std::vector<std::string>{"LEVEL PASSED  +2000", "DAMGAGE : 42%  +213"}));
    // In the highway mode this is the level that moves on.
    EXPECT_EQ(Q::GameDatas::CurrentLevelMountian(), 1);

    Close(true, false);
    // Closing empties the stunt lines, so the next list is set only once the close has run.
    Run(2);
    Flow()->stuntStrings = {{"LEVEL PASSED", "", 2000}, {"JUMP", "40m", 80}, {"DRIFT", "12m", 60}};
    EXPECT_EQ(OpenReward(), (std::vector<std::string>{"LEVEL PASSED  +2000", "JUMP 40m +80", "DRIFT 12m +60"}))
        << "the mode's line comes after the stunts and is left out";
    EXPECT_EQ(Q::GameDatas::CurrentLevelMountian(), 2) << "one advance per opening";
}

TEST_F(LevelEndTest, ClosingPaysTheShownMoneyOnceEvenWhenTwoClosesRun) {
    // This mode adds no line of its own here, so the stunt lines alone make up the pay.
    Flow()->gameMode = Q::GAMEMODE::MegaStunt;
    Flow()->stuntStrings.emplace_back("LEVEL PASSED", "", 1500);
    const int before = Q::GameDatas::Money();
    OpenReward();
    Close(true, false);
    // Started before a frame has passed, so both closes are under way together; paying in each
    // would give before + 3000.
    Close(true, false);
    Run(3);
    EXPECT_EQ(Q::GameDatas::Money(), before + 1500);
    EXPECT_FALSE(Up("FinishLevel"));
    EXPECT_EQ(ActiveScene(), "Dock") << "a restart close does not go to free roam itself";
    EXPECT_TRUE(Flow()->stuntStrings.empty());
}

TEST_F(LevelEndTest, ClosingWhileTheLinesComeInStopsThemAndPaysOnlyWhatWasShown) {
    Flow()->gameMode = Q::GAMEMODE::MegaStunt;
    Flow()->stuntStrings = {{"LEVEL PASSED", "", 1500}, {"JUMP", "40m", 80}, {"FRONT FLIP", "x1", 50}};
    const int before = Q::GameDatas::Money();
    hud->ShowGamePopup("FinishLevel", true);
    // Stops at the first of three lines. The close then pays its 1500 and not the 1630 of the
    // whole list.
    ASSERT_TRUE(RunUntil([this] { return Reward()->rewarItems.size() == 1; }, 3));
    Close(true, false);
    // Long enough for the other lines and the buttons to have come in, had the showing gone on.
    Run(4);
    EXPECT_EQ(Q::GameDatas::Money(), before + 1500);
    EXPECT_FALSE(Up("FinishButton")) << "the showing ended with the close";
}

TEST_F(LevelEndTest, TheRestartOfferDrainsInSevenAndAHalfSecondsThenReturnsToFreeRoam) {
    Flow()->gameMode = Q::GAMEMODE::Climb;
    const float start = engine::Time::time();
    hud->RestartCheckPointCountDown();
    EXPECT_TRUE(RunUntil([] { return Up("FailedClimb"); }, 1));
    ASSERT_TRUE(RunUntil([] { return Flow()->gameMode == Q::GAMEMODE::FreeRoam; }, 10));
    // Counted from the call, so the 7.5 s drain has one more second around it.
    EXPECT_NEAR(engine::Time::time() - start, 8.5f, 0.1f);
    EXPECT_FALSE(Up("FailedClimb"));

    Flow()->gameMode = Q::GAMEMODE::Climb;
    hud->RestartCheckPointCountDown();
    Run(1);
    hud->CloseRestartCheckPoint();
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::FreeRoam) << "closed at once";
    // With the second before the close this makes 10 s, past the 8.5 s at which the countdown
    // would have ended by itself, so a leftover of it would have had time to act.
    Run(9);
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::FreeRoam);
}

TEST_F(LevelEndTest, TheCountdownsShowTheirTimeAndEndOnTheirOwnActions) {
    // The climb clock: back to free roam when it runs out, and a restart replaces the running one.
    Flow()->gameMode = Q::GAMEMODE::Climb;
    Flow()->currentTimeClimb = 3;
    hud->StartTimeClimb();
    Run(1);
    EXPECT_EQ(hud->textTimeClimb->text(), "0:01") << "3 s less one second and a frame";
    Flow()->currentTimeClimb = 10;
    hud->StartTimeClimb();
    // Five seconds are past the first clock's 3 s and short of the second's 10 s; the 5.1 s after
    // them run the second one out.
    Run(5);
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::Climb) << "the first clock was replaced";
    Run(5.1f);
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::FreeRoam);
    EXPECT_EQ(hud->textTimeClimb->text(), "0:00");

    // The tutorial clock ends the tutorial once.
    Q::GameDatas::SetTutorialTime(2);
    hud->StartTimeTutorial();
    Run(2.1f);
    EXPECT_TRUE(hud->isFinishTutorial);

    // The invitation's bar drains over its time, counting the seconds down.
    engine::RoutineHandle invite = hud->StartCoroutine(hud->IInviteChallengeCountDown(10));
    // After 1.5 of 10 s, 8.5 s are left: the text cuts that to 8, while the bar keeps the fraction
    // at 0.85.
    Run(1.5f);
    EXPECT_EQ(hud->inviteChallengeTextCountdown->text(), "AD WILL BE SHOWN IN 8S");
    EXPECT_NEAR(hud->inviteLoadImage->fillAmount(), 0.85f, 0.01f);
    Run(8.6f);
    EXPECT_FALSE(invite.IsRunning());
}

TEST_F(LevelEndTest, TheGasButtonHeldIsWhatTheStuckCheckReads) {
    engine::vehicle::UIPedal* gas = hud->gasPedal();
    ASSERT_TRUE(gas);
    gas->pressing = true;
    EXPECT_TRUE(hud->isPressingGasButton());
    gas->pressing = false;
    EXPECT_FALSE(hud->isPressingGasButton());
}

TEST_F(LevelEndTest, HuntingPointsWinWhenTheyReachOrPassTheTarget) {
    // Takes the place of the real free-roam scene and records what the HUD asks of it, so a win
    // can be seen without a hunting level being ended.
    auto* freeRoam = engine::GameObject::Create("FakeFreeRoam")->AddComponent<FakeFreeRoam>();
    Flow()->gameSceneData = freeRoam;
    struct Case {
        int target, points, hit;
        bool wins;
        int pointsAfter;
        std::string text;
    };
    // A winning hit is not added: 900 + 100 reaches 1000, the end is asked for, and the points
    // stay 900 with no text written. Other hits change the points, downwards too, and write the
    // text. A target of 0 is not won by 100 points.
    const std::vector<Case> cases{
        {1000, 900, 100, true, 900, ""},
        {950, 900, 100, true, 900, ""},  // passing the target wins too
        {1000, 900, -100, false, 800, "800/1000 PTS"},
        {1000, 0, 100, false, 100, "100/1000 PTS"},
        {0, 0, 100, false, 100, "100/0 PTS"},
    };
    for (const Case& c : cases) {
        freeRoam->asked.clear();
        Flow()->currentLevelRequire.point = c.target;
        Flow()->huntingModePoint = c.points;
        // Emptied so that a winning case can show the text was left alone.
        hud->textTotalPointHuntingMode->SetText("");
        hud->UpdateTextPointHuntingMode(c.hit);
        EXPECT_EQ(freeRoam->asked, c.wins ? std::vector<std::string>{"EndHuntingMode true"} : std::vector<std::string>{})
            << c.target << " " << c.points << " " << c.hit;
        EXPECT_EQ(Flow()->huntingModePoint, c.pointsAfter);
        EXPECT_EQ(hud->textTotalPointHuntingMode->text(), c.text);
    }
    // Reads what the last case left, the one with target 0, so that case has to stay last.
    EXPECT_EQ(hud->fillImageHuntingMode->fillAmount(), 0) << "no target, no fill";
}

}  // namespace
}  // namespace content_test
