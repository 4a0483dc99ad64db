// The garage session (content/scripts/garage.json) for a player with money who has rated the game:
// browse the cars, buy one with money, customise its colour and rims with money and its tires with a
// rewarded ad, inspect it by dragging, claim the first play-time reward and drive it to free roam;
// a second run finds the purchases and the look kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/files.h"
#include "platform/core/prefs.h"
#include "tests/acceptance/game_process.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_world.h"

namespace {

const std::filesystem::path kSource = STUNT_SOURCE_DIR;
constexpr int kStartMoney = 20000;
// The car, the colour and the rim for money, then the first play-time reward.
constexpr int kSpent = 15000 + 1500 + 1600;
constexpr int kFirstReward = 1000;

// The store as the player left it before the session: money to spend and the rating prompt answered.
void SeedStore(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    engine::Prefs::Open(data / "prefs.db");
    engine::Prefs::SetInt("Money", kStartMoney);
    engine::Prefs::SetString("Rated", "true");
    engine::Prefs::Close();
}

struct Stored {
    int money = 0;
    std::string unlocked, current, color, rim, tire, tireAds;
};

Stored ReadStore(const std::filesystem::path& data) {
    engine::Prefs::Open(data / "prefs.db");
    Stored stored{engine::Prefs::GetInt("Money"),
                  engine::Prefs::GetString("Falcon_Rally_VehicleUnlock"),
                  engine::Prefs::GetString("CurrentVehicle"),
                  engine::Prefs::GetString("Falcon_Rally_VehicleColor"),
                  engine::Prefs::GetString("Falcon_Rally_VehicleRim"),
                  engine::Prefs::GetString("Falcon_Rally_VehicleTire"),
                  engine::Prefs::GetString("Falcon_Rally_VehicleTire_SlickUnlock")};
    engine::Prefs::Close();
    engine::Prefs::UseMemory();
    return stored;
}

bool Logged(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

TEST(GarageSession, BuysCustomisesInspectsClaimsAndDrivesTheNewCarAndASecondRunKeepsItAll) {
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    SeedStore(data);
    auto run = acceptance::RunGame(
        {"--script", (kSource / "content/scripts/garage.json").string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    // Browsing previews each car on the garage spot, locked ones too.
    for (const char* car : {"car Falcon_Rally_Vehicle at", "car Nebula_GT_Vehicle at"})
        EXPECT_TRUE(Logged(run.out, car)) << car << "\n" << run.out;
    const std::vector<std::string> offer = acceptance::ScreenAfter(run.out, "screen at step 10:");
    EXPECT_TRUE(acceptance::HasLine(offer, "    BuyVehicleWithMoney: Rect")) << run.out;
    EXPECT_TRUE(acceptance::HasLine(offer, "      MoneyPrice: Text \"15000\"")) << run.out;
    EXPECT_TRUE(Logged(run.out, "ad on screen: Reward (ad_videoreward_getnitro)")) << run.out;
    // Inspect mode: the garage panels gave way to the inspector's back button.
    const std::vector<std::string> inspect = acceptance::ScreenAfter(run.out, "screen at step 33:");
    EXPECT_TRUE(acceptance::HasLine(inspect, "      BackInspect: Button, interactable")) << run.out;
    EXPECT_FALSE(acceptance::HasLine(inspect, "    AdvanceCustomize: Rect")) << run.out;
    // Free roam with the new car in its new look.
    EXPECT_TRUE(Logged(run.out, "car Falcon_Rally_Vehicle at (0.0, 0.8, 0.0), engine running")) << run.out;
    EXPECT_TRUE(Logged(run.out, "car look: colour Black, skin Tex_Skin_Stripes, rim Rim_Spoke, tire Tire_Slick"))
        << run.out;
    const auto log = engine::ReadTextFile(data / "game.log");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->find("[error]"), std::string::npos) << *log;

    const Stored stored = ReadStore(data);
    EXPECT_EQ(stored.money, kStartMoney - kSpent + kFirstReward);
    EXPECT_EQ(stored.unlocked, "true");
    EXPECT_EQ(stored.current, "Falcon_Rally_Vehicle");
    EXPECT_EQ(stored.color, "Black");
    EXPECT_EQ(stored.rim, "Rim_Spoke");
    EXPECT_EQ(stored.tire, "Tire_Slick");
    EXPECT_EQ(stored.tireAds, "true");

    // Again: the home screen shows the car bought, in its look, and the counter counts it.
    const std::filesystem::path again = folder.path() / "again.json";
    std::ofstream(again) << R"([{"wait": 3}, {"screen": true}, {"quit": true}])";
    auto second = acceptance::RunGame({"--script", again.string(), "--data-dir", data.string()});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_TRUE(Logged(second.out, "car Falcon_Rally_Vehicle at (0.0, 0.6, 0.0), engine off")) << second.out;
    EXPECT_TRUE(Logged(second.out, "car look: colour Black, skin Tex_Skin_Stripes, rim Rim_Spoke, tire Tire_Slick"))
        << second.out;
    const std::vector<std::string> home = acceptance::ScreenAfter(second.out, "screen at step 2:");
    EXPECT_TRUE(acceptance::HasLine(home, "      TotalCarsMain: Text \"Cars 2/9\"")) << second.out;
    EXPECT_TRUE(acceptance::HasLine(home, "      Money: Text \"" + std::to_string(kStartMoney - kSpent + kFirstReward) + "\""))
        << second.out;
}

}  // namespace
