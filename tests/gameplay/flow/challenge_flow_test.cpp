// The challenge flow of the flow singleton: a start reads the mode's record through the checked level
// counter, queues only its own pass entry and loads its scene (or sets up the hunt in free roam);
// refusals, the start count, normal time restored by every transition, the tutorial entry, the
// restart and quit ways out, and the HUD's repair (for money or a video) and nitro commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_modes.h"
#include "gameplay/links/vehicle_damage_link.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "tests/gameplay/support/counting_damage.h"
#include "tests/gameplay/support/fake_free_roam.h"
#include "tests/gameplay/support/gameplay_world.h"
#include "tests/gameplay/support/recording_ads.h"

namespace gameplay_test {
namespace {

using Base::Ads::AdEvent;

Q::LevelRequire Record(int prize, const std::string& scene, int point = 0, float time = 0) {
    Q::LevelRequire record;
    record.prizeMoney = prize;
    record.sceneName = scene;
    record.point = point;
    record.time = time;
    return record;
}

class ChallengeFlowTest : public GameplayTest {
protected:
    ChallengeFlowTest() {
        ui = FakeUi::Create();
        // The catalogue that lives through the scene loads, with the car LoadGame spawns.
        engine::GameObject* data = engine::GameObject::Create("VehicleData");
        engine::DontDestroyOnLoad(data);
        catalogue = data->AddComponent<Q::DataManager>();
        catalogue->vehicleData->vehicleDatas.push_back({kTestCar, Q::VEHICLETYPE::Sport, nullptr});
        catalogue->jumpChallengeDatas = {Record(1000, "Level"), Record(2000, "Level")};
        catalogue->megaRampChallengeDatas = {Record(1500, "Level")};
        catalogue->highwayModeChallengeDatas = {Record(2000, "Level", 0, 60), Record(4000, "Level", 0, 70),
                                                Record(6000, "Level", 0, 80)};
        catalogue->huntingModeChallengeDatas = {Record(1200, "", 1000, 60)};
        engine::SceneManager::Register("Dock", 2, [this](engine::Scene) {
            Road();
            auto* freeRoam = engine::GameObject::Create("GameSceneData")->AddComponent<FakeFreeRoam>();
            freeRoam->spawnPoint = engine::GameObject::Create("SpawnPoint");
        });
        Flow();
        Load("Dock");
    }

    FakeFreeRoam* FreeRoamController() const { return dynamic_cast<FakeFreeRoam*>(Flow()->gameSceneData.get()); }

    void Accept(Q::GAMEMODE mode) {
        Flow()->SwitchGameMode(mode);
        Flow()->ChoseGameMode();
    }

    FakeUi* ui;
    Q::DataManager* catalogue;
};

TEST_F(ChallengeFlowTest, AStartPlaysTheRecordAtTheCheckedCounterWithOnlyItsOwnPassEntryAndLoadsItsScene) {
    struct Case {
        Q::GAMEMODE mode;
        int stored;       // the counter before the start
        int prize;        // of the record that plays
        int storedAfter;  // an index outside the records reads, and is stored, as the first level
    };
    for (Case c : {Case{Q::GAMEMODE::JumpChalenge, 1, 2000, 1}, Case{Q::GAMEMODE::JumpChalenge, 5, 1000, 0},
                   Case{Q::GAMEMODE::JumpChalenge, -3, 1000, 0}, Case{Q::GAMEMODE::MegaStunt, 0, 1500, 0},
                   Case{Q::GAMEMODE::Highway, 2, 6000, 2}}) {
        Q::GameDatas::SetCurrentLevelJump(c.stored);
        Q::GameDatas::SetCurrentLevelMegaRamp(c.stored);
        Q::GameDatas::SetCurrentLevelMountian(c.stored);
        // What an abandoned level left behind.
        Flow()->stuntStrings.emplace_back("LEVEL PASSED", "", 999);
        Flow()->stuntStrings.emplace_back("JUMP", "40m", 80);
        Flow()->isOutStartLevel = true;
        Accept(c.mode);
        Seconds(4);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level");
        EXPECT_EQ(Flow()->currentLevelRequire.prizeMoney, c.prize);
        ASSERT_EQ(Flow()->stuntStrings.size(), 1u);
        EXPECT_EQ(Flow()->stuntStrings.front().stuntName, "LEVEL PASSED");
        EXPECT_EQ(Flow()->stuntStrings.front().money, c.prize);
        EXPECT_FALSE(Flow()->isOutStartLevel);
        EXPECT_EQ(Flow()->gameMode, c.mode) << "the level plays under the challenge's mode";
        const int stored = c.mode == Q::GAMEMODE::JumpChalenge ? Q::GameDatas::CurrentLevelJump()
                           : c.mode == Q::GAMEMODE::MegaStunt  ? Q::GameDatas::CurrentLevelMegaRamp()
                                                                : Q::GameDatas::CurrentLevelMountian();
        EXPECT_EQ(stored, c.storedAfter);
        Flow()->ToGame(false);
        Seconds(4);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Dock");
    }
}

TEST_F(ChallengeFlowTest, AModeWithoutRecordsRefusesTheChallengeAndLeavesThePlayerInFreeRoam) {
    catalogue->megaRampChallengeDatas.clear();
    engine::LogCapture log;
    Accept(Q::GAMEMODE::MegaStunt);
    Seconds(4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Dock");
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::FreeRoam);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MegaStunt challenge has no level records"));
    EXPECT_EQ(ui->calls.back(), "ShowInitGameGUI true") << "the HUD the zone hid comes back";
    EXPECT_TRUE(Flow()->stuntStrings.empty());
}

TEST_F(ChallengeFlowTest, OnlyTheFirstSixteenStartsAreCountedAndAClimbStartDoesNothingMore) {
    Q::GameDatas::SetPlayerCount(15);
    Accept(Q::GAMEMODE::Climb);
    Seconds(1);
    EXPECT_EQ(Q::GameDatas::PlayerCount(), 16);
    Accept(Q::GAMEMODE::Climb);
    Seconds(1);
    EXPECT_EQ(Q::GameDatas::PlayerCount(), 16);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Dock");
    EXPECT_EQ(ui->Count("ShowBackground"), 0);
}

TEST_F(ChallengeFlowTest, AHuntStartsAtZeroPointsWithItsTimeAndShowsItsPanelAfterTheIntro) {
    FakeFreeRoam* freeRoam = FreeRoamController();
    ASSERT_TRUE(freeRoam);
    Flow()->huntingModePoint = 300;  // left from an earlier hunt
    Accept(Q::GAMEMODE::Hunting);
    EXPECT_EQ(freeRoam->asked, (std::vector<std::string>{"StopInviteChallenge"})) << "the invitation stops";
    Seconds(0.6f);
    EXPECT_EQ(Flow()->huntingModePoint, 0);
    EXPECT_EQ(freeRoam->huntingTime, 60);
    EXPECT_EQ(ui->Count("ResetHuntingPoints 1000"), 1);
    EXPECT_EQ(Flow()->stuntStrings.size(), 1u);
    Seconds(2.5f + 0.5f);
    EXPECT_EQ(ui->Count("PlayStartHuntingModeAnim"), 1);
    EXPECT_EQ(ui->Count("ShowHuntingModeUI true"), 0);
    Seconds(6.3f);
    EXPECT_EQ(ui->Count("ShowHuntingModeUI true"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Dock") << "a hunt stays in free roam";
}

TEST_F(ChallengeFlowTest, EveryTransitionPutsTheTimeScaleBackToOne) {
    const std::vector<std::pair<std::string, std::function<void()>>> transitions{
        {"ToHome", [] { Flow()->ToHome(); }},
        {"ToGame", [] { Flow()->ToGame(false); }},
        {"ChoseGameMode", [] { Flow()->ChoseGameMode(); }},
        {"QuitToFreeRoam", [] { Flow()->QuitToFreeRoam(); }},
        {"BackToFreeRoam", [] { Flow()->BackToFreeRoam(); }},
        {"RestartGameMode", [] { Flow()->RestartGameMode(true); }},
        {"ToGarageVehicleUnlock", [] { Flow()->ToGarageVehicleUnlock(); }},
    };
    for (const auto& [name, transition] : transitions) {
        engine::Time::SetTimeScale(0.25f);
        transition();
        EXPECT_EQ(engine::Time::timeScale(), 1) << name;
        Seconds(4);
        Load("Dock");
    }
}

TEST_F(ChallengeFlowTest, QuittingAnEndedHuntBringsTheHudBackAndClearsTheHuntFlags) {
    FakeFreeRoam* freeRoam = FreeRoamController();
    freeRoam->huntEnded = true;
    Flow()->stuntStrings.emplace_back("LEVEL PASSED", "", 1200);
    Flow()->QuitToFreeRoam();
    Seconds(1);
    EXPECT_EQ(freeRoam->asked, (std::vector<std::string>{"SetRandomGameModePos", "ClearCurrentLevelTrigger"}));
    EXPECT_EQ(ui->Count("ICloseFailed"), 1);
    EXPECT_EQ(ui->calls.back(), "ShowInitGameGUI true");
    EXPECT_FALSE(freeRoam->huntEnded);
    EXPECT_TRUE(Flow()->stuntStrings.empty());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Dock") << "a hunt is quit where it was played";
}

TEST_F(ChallengeFlowTest, ARestartFromThePauseMenuInFreeRoamLeavesTheHudAlone) {
    Flow()->RestartGameMode(false);
    Seconds(2);
    EXPECT_EQ(ui->Count("ShowInitGameGUI false"), 0);
    EXPECT_TRUE(Flow()->stuntStrings.empty());
}

TEST_F(ChallengeFlowTest, TheTutorialEntrySetsTheTutorialModeAndOnlyATutorialLevelTakesTheCar) {
    engine::SceneManager::Register("Tutorial", 4, [](engine::Scene) {
        Road();
        engine::GameObject* spot = engine::GameObject::Create("SpawnPoint");
        spot->transform().SetPosition({0, 1, 0});
        engine::GameObject::Create("Tutorial")->AddComponent<Q::TutorialGameMode>()->spawnPoint = spot;
    });
    Flow()->ToGameMode("Tutorial");
    EXPECT_EQ(Flow()->gameMode, Q::GAMEMODE::Tutorial);
    Seconds(4);
    ASSERT_TRUE(Flow()->gameModeBase);
    EXPECT_TRUE(Flow()->gameModeBase->isInGameMode) << "the tutorial controller took the car";

    engine::LogCapture log;
    Flow()->ToGameMode("Level");  // a plain level controller
    Seconds(4);
    ASSERT_TRUE(Flow()->gameModeBase);
    EXPECT_FALSE(Flow()->gameModeBase->isInGameMode);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the Tutorial mode needs a tutorial level controller"));
}

TEST_F(ChallengeFlowTest, TheRepairForMoneyCostsTwoThousandAndRepairsOnlyWhenAffordable) {
    CarController* car = PlayerCar({0, 1, 0});
    auto* damage = car->gameObject().AddComponent<CountingDamage>();
    int moneyEvents = 0;
    Flow()->OnMoneyChanged.Subscribe([&moneyEvents] { ++moneyEvents; });
    Q::GameDatas::SetMoney(1999);
    Flow()->RepairCurrentVehicleAdsFixMoney();
    EXPECT_EQ(Q::GameDatas::Money(), 1999);
    EXPECT_EQ(damage->repairs, 0);
    Q::GameDatas::SetMoney(2500);
    Flow()->RepairCurrentVehicleAdsFixMoney();
    EXPECT_EQ(Q::GameDatas::Money(), 500);
    EXPECT_EQ(damage->repairs, 1);
    EXPECT_EQ(moneyEvents, 1);
    // Without the ads layer no video is watched, so nothing is repaired; the test switch repairs at once.
    Flow()->RepairCurrentVehicleAds();
    EXPECT_EQ(damage->repairs, 1);
    catalogue->unlockAll = true;
    Flow()->RepairCurrentVehicleAdsFix();
    EXPECT_EQ(damage->repairs, 2);
}

TEST_F(ChallengeFlowTest, TheRepairByVideoRepairsOnlyOnACompletedVideoAndDecliningItAsksForAnInterstitial) {
    CarController* car = PlayerCar({0, 1, 0});
    auto* damage = car->gameObject().AddComponent<CountingDamage>();
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<gameplay_test::RecordingAds>();
    for (AdEvent answer : {AdEvent::ShowNotAvailable, AdEvent::Close, AdEvent::ShowFailed, AdEvent::ShowSuccess}) {
        ads->videoAnswer = answer;
        Flow()->RepairCurrentVehicleAdsFix();
    }
    EXPECT_EQ(ads->videos, std::vector<std::string>(4, "ad_videoreward_repairvehicle"));
    EXPECT_EQ(damage->repairs, 1);

    Q::GameDatas::SetUseInter("false");
    Flow()->CloseVehicleFix();
    EXPECT_TRUE(ads->interstitials.empty());
    Q::GameDatas::SetUseInter("true");
    Flow()->CloseVehicleFix();
    EXPECT_EQ(ads->interstitials, std::vector<std::string>{"ad_interstitial_closevehiclefix"});
}

TEST_F(ChallengeFlowTest, TheNitroButtonCountsItsPressesAndStartsTheCarsNitro) {
    CarController* car = PlayerCar({0, 1, 0});
    Flow()->SetVehicleStuntDectectData(car->gameObject());
    Flow()->SetNitro(2);
    Flow()->NitroBoost();
    EXPECT_EQ(Q::GameDatas::NitroPressCount(), 1);
    EXPECT_TRUE(Stunts(*car)->isNitro);
    EXPECT_EQ(Flow()->Nitro(), 1);
    Flow()->NitroBoost();
    EXPECT_EQ(Q::GameDatas::NitroPressCount(), 2) << "a press counts even while the boost runs";
    EXPECT_EQ(Flow()->Nitro(), 1);
}

}  // namespace
}  // namespace gameplay_test
