// Every challenge mode on the real content and the real physics, from its acceptance in free roam to
// the reward panel or the fail screen and back to free roam: the level records, the scenes they name,
// the level counters advanced once, the reward lines shown and their money paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/settings/game_datas.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/anim/playable_director.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "ui/canvas/level_reward.h"
#include "ui/root/gui_manager.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/ui_pedal.h"
#include "platform/vehicle/vehicle_manager.h"
#include "tests/content/support/content_world.h"

namespace content_test {
namespace {

// Shared steps for playing a challenge, used after Boot and DriveOff: Accept enters a level,
// DriveUntilDecided holds the throttle until the car's stunt detector shows an outcome, and
// TapWhenReady presses a button. Each reports a timeout as false, so the tests wrap them in
// ASSERT_TRUE and stop before touching a car or HUD that never came up.
class ChallengeLevelsTest : public ContentWorld {
protected:
    // Looks the car up afresh on each call, so no pointer is carried across a scene load. Null
    // while no player vehicle is active, which is why the waits test it before reading its flags.
    static Q::VehicleStuntDetect* Car() {
        engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
        return car ? car->GetComponent<Q::VehicleStuntDetect>() : nullptr;
    }

    // Accepts the challenge as a zone does and waits until the level scene is up with the car in it.
    bool Accept(Q::GAMEMODE mode, const std::string& scene) {
        // ChoseGameMode takes no argument, so the mode has to be set on the flow before it is
        // called.
        Flow()->SwitchGameMode(mode);
        Flow()->ChoseGameMode();
        // The scene's name alone is not enough: callers use the car and the HUD right after this
        // returns, so both must exist and loading must be over.
        return RunUntil([scene] { return ActiveScene() == scene && Car() && Hud() && !Flow()->isLoading; }, 15);
    }

    // A tap on the button once it is on screen and buttons react (no popup step is running).
    bool TapWhenReady(const std::string& name) {
        // The wait is the left operand, so a button that is not ready within 5 seconds gives false
        // and no tap is sent.
        return RunUntil([name] { return engine::ScreenPointOf(name) && Q::GUIManager::Instance()->CanInteractiveWithButton(); }, 5) &&
               engine::ScriptedTap(name);
    }

    // Full throttle until the level is decided.
    bool DriveUntilDecided(float seconds) {
        // True for a win and a loss alike; callers read isShowingFinish afterwards to tell them
        // apart. The pedal is pressed again throughout the wait, and skipped while there is no HUD
        // or gas button.
        return RunUntil([] { return Car() && (Car()->isShowingFinish || Car()->isShowingFailed); }, seconds, [] {
            if (Q::CanvasGame* hud = Hud())
                if (engine::vehicle::UIPedal* gas = hud->gasButton.get()) gas->pressing = true;
        });
    }
};

// One mode's first level and what the win test expects of it.
struct LevelCase {
    Q::GAMEMODE mode;
    const char* scene;
    // A function rather than a value, because the counter is read during the test, once with the
    // panel open and again back in free roam.
    int (*counter)();
    // The mode's own line on the reward panel after the pass entry and the stunts; none for mega-ramps.
    const char* modeLine;
};

class ChallengeWinTest : public ChallengeLevelsTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(ChallengeWinTest, FromAcceptanceToTheRewardAndBackToFreeRoamPayingOnceAndAdvancingOnce) {
    const LevelCase& level = GetParam();
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    // Taken before the level starts, so the later checks compare differences and do not depend on
    // the starting balance.
    const int moneyBefore = Q::GameDatas::Money();
    ASSERT_TRUE(Accept(level.mode, level.scene));
    EXPECT_EQ(Flow()->currentLevelRequire.sceneName, level.scene) << "the first record plays";

    ASSERT_TRUE(DriveUntilDecided(60));
    // The wait above also ends on a failed run, so the win is checked separately.
    ASSERT_TRUE(Car()->isShowingFinish) << "a full-throttle run wins " << level.scene;
    if (level.mode == Q::GAMEMODE::JumpChalenge) {
        EXPECT_EQ(Hud()->textPass->text(), "5/5") << "the containers passed";
    }
    // The buttons come last on the panel, so waiting for one means the reward lines are complete
    // when they are read below.
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("QuitToFreeRoam").has_value(); }, 20))
        << "the reward panel ends on its buttons";
    EXPECT_EQ(level.counter(), 1) << "advanced once, when the panel opened";
    EXPECT_EQ(Q::GameDatas::Money(), moneyBefore) << "a level's lines are paid by the panel only";

    auto* reward = dynamic_cast<Q::LevelReward*>(Hud()->levelReward());
    ASSERT_TRUE(reward);
    std::vector<std::string> lines;
    int shownMoney = 0;
    for (const auto& line : reward->rewarItems) {
        // Child 0 of a line holds its label and child 1 its amount. substr(1) drops the single
        // character in front of the digits, which std::stoi could otherwise reject.
        lines.push_back(line->transform().GetChild(0)->GetComponent<engine::Text>()->text());
        shownMoney += std::stoi(line->transform().GetChild(1)->GetComponent<engine::Text>()->text().substr(1));
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 3u);
    // The panel's label ends in a space; the queued entry's stuntName, checked in the restart
    // test, does not.
    EXPECT_EQ(lines.front(), "LEVEL PASSED ");
    EXPECT_EQ(shownMoney, Flow()->levelTotalPassedMoney);
    // With three lines the stunts may have taken the mode line's place, so it is looked for only
    // in a shorter list. rfind at position 0 is a prefix test: a last line starting with "PASS
    // 5/5" passes whatever follows it.
    if (level.modeLine && lines.size() < 3) {
        EXPECT_EQ(lines.back().rfind(level.modeLine, 0), 0u) << lines.back();
    }

    ASSERT_TRUE(TapWhenReady("QuitToFreeRoam"));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Dock" && Car() && !Flow()->isLoading; }, 15));
    // The money arrives on leaving the panel: with 1000 before and lines of 500 and 200, the
    // balance must now be 1700.
    EXPECT_EQ(Q::GameDatas::Money(), moneyBefore + shownMoney);
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::FreeRoam);
    // Five more seconds in free roam give a late second payment or a second advance time to show
    // up.
    Run(5);
    EXPECT_EQ(Q::GameDatas::Money(), moneyBefore + shownMoney) << "paid exactly once";
    EXPECT_EQ(level.counter(), 1);
    EXPECT_TRUE(Flow()->stuntStrings.empty());
}

// The last argument names each case after its scene. GoogleTest wants such names unique and made
// of letters, digits and underscores, which the scene names are.
INSTANTIATE_TEST_SUITE_P(
    Modes, ChallengeWinTest,
    testing::Values(LevelCase{Q::GAMEMODE::JumpChalenge, "Jump_Level_1", &Q::GameDatas::CurrentLevelJump, "PASS 5/5"},
                    LevelCase{Q::GAMEMODE::MegaStunt, "MegaRamp_Level_1", &Q::GameDatas::CurrentLevelMegaRamp, nullptr},
                    LevelCase{Q::GAMEMODE::Highway, "Highway_Level_1", &Q::GameDatas::CurrentLevelMountian, "DAMGAGE : "}),
    [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.scene); });

// Covers the second and third records of the three modes; the first ones are played by
// ChallengeWinTest.
TEST_F(ChallengeLevelsTest, EveryRecordOfTheJumpMegaRampAndHighwayModesIsWonAtFullThrottle) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    struct Level {
        Q::GAMEMODE mode;
        const char* scene;
        // Counted from zero, so index 1 leads to the scene ending in Level_2.
        int index;
    };
    for (Level level : {Level{Q::GAMEMODE::JumpChalenge, "Jump_Level_2", 1}, Level{Q::GAMEMODE::JumpChalenge, "Jump_Level_3", 2},
                        Level{Q::GAMEMODE::MegaStunt, "MegaRamp_Level_2", 1}, Level{Q::GAMEMODE::MegaStunt, "MegaRamp_Level_3", 2},
                        Level{Q::GAMEMODE::Highway, "Highway_Level_2", 1}, Level{Q::GAMEMODE::Highway, "Highway_Level_3", 2}}) {
        // All three counters are set, so the loop need not know which one belongs to the mode.
        // This comes before Accept, as the counter decides which record is played, and it
        // overwrites any advance made by the previous win.
        Q::GameDatas::SetCurrentLevelJump(level.index);
        Q::GameDatas::SetCurrentLevelMegaRamp(level.index);
        Q::GameDatas::SetCurrentLevelMountian(level.index);
        ASSERT_TRUE(Accept(level.mode, level.scene)) << level.scene;
        ASSERT_TRUE(DriveUntilDecided(100)) << level.scene;
        EXPECT_TRUE(Car()->isShowingFinish) << level.scene;
        // Leaves straight through the flow without using the reward panel; the next Accept again
        // starts from free roam.
        Flow()->BackToFreeRoam();
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Dock" && Car() && !Flow()->isLoading; }, 15));
    }
}

TEST_F(ChallengeLevelsTest, AHighwayRunOutOfTimeFailsWithoutAdvancingOrPayingAndQuitsToFreeRoam) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    const int moneyBefore = Q::GameDatas::Money();
    ASSERT_TRUE(Accept(Q::GAMEMODE::Highway, "Highway_Level_1"));
    // The car stands still: the level's 60 s run out.
    ASSERT_TRUE(RunUntil([] { return Car()->isShowingFailed; }, 62));
    EXPECT_FALSE(Car()->isShowingFinish);
    // The failed flag goes up before the screen's button is visible, hence a second wait.
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("QuitFailed").has_value(); }, 8)) << "the fail screen";
    ASSERT_TRUE(TapWhenReady("QuitFailed"));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Dock" && Car() && !Flow()->isLoading; }, 15));
    // Still the first record, so a loss leaves the player on the same level.
    EXPECT_EQ(Q::GameDatas::CurrentLevelMountian(), 0);
    EXPECT_EQ(Q::GameDatas::Money(), moneyBefore);
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::FreeRoam);
}

TEST_F(ChallengeLevelsTest, RestartFromTheFinishPaysOnceAndReplaysTheLevelWithOnlyItsPassEntryQueued) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    const int moneyBefore = Q::GameDatas::Money();
    ASSERT_TRUE(Accept(Q::GAMEMODE::MegaStunt, "MegaRamp_Level_1"));
    ASSERT_TRUE(DriveUntilDecided(60));
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("RestartFinish").has_value(); }, 20));
    // Copied before the tap, so the check after the reload does not depend on what the replay
    // leaves in the total.
    const int paid = Flow()->levelTotalPassedMoney;
    ASSERT_TRUE(TapWhenReady("RestartFinish"));
    // The restarted scene has the same name as the one being left. Without first seeing the load
    // begin, the next wait could succeed at once on the old scene.
    ASSERT_TRUE(RunUntil([] { return Flow()->isLoading; }, 10));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "MegaRamp_Level_1" && Car() && !Flow()->isLoading; }, 15));
    EXPECT_EQ(Q::GameDatas::Money(), moneyBefore + paid);
    // The first run's entries are gone and the replay's own pass entry is already queued, before
    // anything has been driven.
    ASSERT_EQ(Flow()->stuntStrings.size(), 1u);
    EXPECT_EQ(Flow()->stuntStrings.front().stuntName, "LEVEL PASSED");
    EXPECT_EQ(Flow()->stuntStrings.front().money, Flow()->currentLevelRequire.prizeMoney);
    EXPECT_EQ(Q::GameDatas::CurrentLevelMegaRamp(), 1) << "the restart replays without advancing again";
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::MegaStunt);
}

// The tutorial's HUD groups and the intro's captions that are on screen.
std::vector<std::string> TutorialScreen() {
    std::vector<std::string> up;
    // The result follows this list's order, not the order of appearance, so names arriving in the
    // same step are reported in this order.
    for (const char* name : {"WelcomePanel", "TutorialText", "CollectMoneyText", "Three", "Two", "One", "TimeTutorial", "Gas"})
        if (engine::ScreenPointOf(name)) up.emplace_back(name);
    return up;
}

// Appends what came on screen since the last look (a popup fading out overlaps the next).
void Arrivals(std::vector<std::string>& seen, std::vector<std::string>& before) {
    // With Three up before and Three and Two up now, Two is appended; when Three then fades,
    // nothing is. A name that leaves and returns is appended again.
    const std::vector<std::string> now = TutorialScreen();
    for (const std::string& name : now)
        if (std::find(before.begin(), before.end(), name) == before.end()) seen.push_back(name);
    before = now;
}

TEST_F(ChallengeLevelsTest, TheTutorialsIntroOpensItsHudCountingItsPickupsThenItIsDrivenToItsEndAndClaimed) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    Flow()->ToGameMode("Tutorial_Level");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Tutorial_Level" && Car() && !Flow()->isLoading; }, 15));
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::Tutorial);
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("PlayTutorial").has_value(); }, 3)) << "the welcome";
    EXPECT_EQ(TutorialScreen(), std::vector<std::string>{"WelcomePanel"}) << "no HUD and no clock before the intro";
    EXPECT_EQ(Hud()->maxMoneyTutorial, 5) << "every pickup of the level, on the level's own HUD";
    // Every start of a scene's catalogue after the first run marks the tutorial too; the intro's
    // end is what is looked at here.
    engine::Prefs::DeleteKey("TutorialFirstime");
    // Fetched before the intro plays, because its active state is read after it has ended.
    engine::GameObject* intro = engine::GameObject::Find("TimeLineTutorial");
    ASSERT_TRUE(intro);

    // Starting from the current screen keeps WelcomePanel out of the arrivals.
    std::vector<std::string> seen, before = TutorialScreen();
    ASSERT_TRUE(TapWhenReady("PlayTutorial"));
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("Gas").has_value(); }, 10,
                         [&seen, &before] { Arrivals(seen, before); }))
        << "the intro ends on the HUD";
    // An exact comparison, so a caption that is missing, out of order or shown twice fails it.
    EXPECT_EQ(seen, (std::vector<std::string>{"TutorialText", "CollectMoneyText", "Three", "Two", "One", "TimeTutorial", "Gas"}));
    EXPECT_EQ(Hud()->textMoneyTutorial->text(), "0/5");
    EXPECT_EQ(Q::GameDatas::TutorialFirstime(), "true");
    EXPECT_FALSE(intro->activeSelf()) << "the intro's object goes";

    const int moneyBefore = Q::GameDatas::Money();
    ASSERT_TRUE(RunUntil([] { return Hud()->isFinishTutorial; }, 40, [] {
        if (engine::vehicle::UIPedal* gas = Hud()->gasButton.get()) gas->pressing = true;
    })) << "the end of the tutorial road reached";
    EXPECT_EQ(Hud()->textMoneyTutorial->text(), "5/5") << "every pickup on the road counted, the last one too";
    // Five pickups at 10 each make 50; the claim below adds 1500, for 1550 in all.
    EXPECT_EQ(Q::GameDatas::Money(), moneyBefore + 5 * 10);
    ASSERT_TRUE(TapWhenReady("Claim"));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Home"; }, 15));
    Run(3);
    EXPECT_EQ(Q::GameDatas::Money(), moneyBefore + 5 * 10 + 1500);
}

TEST_F(ChallengeLevelsTest, LeavingTheTutorialMidIntroOpensNoHudAndLeavesItUnseen) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    Flow()->ToGameMode("Tutorial_Level");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Tutorial_Level" && Car() && !Flow()->isLoading; }, 15));
    ASSERT_TRUE(TapWhenReady("PlayTutorial"));
    // The first caption proves the intro is running, so leaving now really interrupts it.
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("TutorialText").has_value(); }, 2));
    engine::Prefs::DeleteKey("TutorialFirstime");
    // Looked at as the intro stops with its scene, before the home scene's catalogue marks it again.
    auto* director = engine::GameObject::Find("TimeLineTutorial")->GetComponent<engine::PlayableDirector>();
    // Empty until the handler runs, which tells an intro that never stopped from one that stopped
    // with false.
    std::optional<bool> seenAtStop, hudAtStop;
    // The subscription is held in a local for the rest of the test. The handler writes to the two
    // optionals by reference, so they are declared before it and outlive it.
    engine::Subscription watch = director->stopped.Scoped([&](engine::PlayableDirector&) {
        seenAtStop = engine::Prefs::HasKey("TutorialFirstime");
        hudAtStop = engine::ScreenPointOf("Gas").has_value();
    });
    Flow()->ToHome();
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Home" && !Flow()->isLoading; }, 15));
    ASSERT_TRUE(seenAtStop.has_value()) << "the intro stopped with its scene";
    EXPECT_FALSE(*seenAtStop) << "not stored as seen";
    EXPECT_FALSE(*hudAtStop) << "no HUD opened on the way out";
}

TEST_F(ChallengeLevelsTest, AStuckCarIsSetUprightAndLiftedWhenThePlayerAsksForIt) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("Restuck").has_value(); }, 2));
    // On its side on the road, the way a bad landing leaves it.
    const engine::Vector3 at = car->transform().position();
    // Only the height changes, to 1; the rotation below adds a heading of 30 degrees and a roll of
    // 90.
    car->rigidbody()->SetPosition({at.x, 1, at.z});
    car->rigidbody()->SetRotation(engine::Quaternion::Euler(0, 30, 90));
    // One frame lets the transform take over the body's new pose before it is read.
    Frames(1, kFrame);
    ASSERT_LT(car->transform().up().y, 0.5f);
    ASSERT_TRUE(TapWhenReady("Restuck"));
    // An up.y above 0.99 means tilted by less than about 8 degrees.
    ASSERT_TRUE(RunUntil([car] { return car->transform().up().y > 0.99f; }, 1)) << "set upright within moments";
    EXPECT_NEAR(car->transform().eulerAngles().y, 30, 1) << "keeps its heading";
    EXPECT_GT(car->transform().position().y, 4) << "lifted clear of what held it";
    EXPECT_FALSE(Car()->restuckInstance);
}

}  // namespace
}  // namespace content_test
