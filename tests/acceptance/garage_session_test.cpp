// The garage session (content/scripts/garage.json) for a new player, on a fresh data folder: money
// earned in play (the pickups and a stunt on the way to the jump challenge, the level's reward, the
// first play-time reward), the rating prompt of the first garage visit answered, a car too dear for
// that money left alone, a car unlocked by three rewarded ads, its colour and rim bought with money
// and its tires with a rewarded ad, inspected by dragging and driven to free roam; a second run finds
// the car and its look kept.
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
constexpr int kFirstReward = 1000;
// The green colour and the sport rim.
constexpr int kSpent = 700 + 800;

struct Stored {
    int money = 0;
    std::string rated, unlocked, watched, current, color, rim, tire, tireAds, dearCar;
};

Stored ReadStore(const std::filesystem::path& data) {
    engine::Prefs::Open(data / "prefs.db");
    Stored stored{engine::Prefs::GetInt("Money"),
                  engine::Prefs::GetString("Rated"),
                  engine::Prefs::GetString("Thunder_Hauler_VehicleUnlock"),
                  std::to_string(engine::Prefs::GetInt("Thunder_Hauler_VehicleWatchAds")),
                  engine::Prefs::GetString("CurrentVehicle"),
                  engine::Prefs::GetString("Thunder_Hauler_VehicleColor"),
                  engine::Prefs::GetString("Thunder_Hauler_VehicleRim"),
                  engine::Prefs::GetString("Thunder_Hauler_VehicleTire"),
                  engine::Prefs::GetString("Thunder_Hauler_VehicleTire_SlickUnlock"),
                  engine::Prefs::GetString("Falcon_Rally_VehicleUnlock")};
    engine::Prefs::Close();
    engine::Prefs::UseMemory();
    return stored;
}

bool Logged(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

TEST(GarageSession, ANewPlayerEarnsMoneyRatesUnlocksACarByAdsCustomisesInspectsAndDrivesItAndASecondRunKeepsIt) {
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    auto run = acceptance::RunGame(
        {"--script", (kSource / "content/scripts/garage.json").string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    // Earned in play: the jump level's reward on top of what the drive there paid.
    const int earned = acceptance::MoneyAfterReward(run.out);
    ASSERT_GT(earned, 1000) << run.out;
    const std::vector<std::string> home = acceptance::ScreenAfter(run.out, "screen at step 20:");
    EXPECT_TRUE(acceptance::HasLine(home, "      Money: Text \"" + std::to_string(earned + kFirstReward) + "\"")) << run.out;

    // The first garage visit asks for a rating; the rate button answers it.
    const std::vector<std::string> prompt = acceptance::ScreenAfter(run.out, "screen at step 23:");
    EXPECT_TRUE(acceptance::HasLine(prompt, "    RatePanel: Image")) << run.out;
    EXPECT_TRUE(acceptance::HasLine(prompt, "      Rate: Button, interactable")) << run.out;
    const std::vector<std::string> offer = acceptance::ScreenAfter(run.out, "screen at step 28:");
    EXPECT_FALSE(acceptance::HasLine(offer, "    RatePanel: Image")) << run.out;
    // Browsing previews each car on the garage spot, locked ones too; the money car is too dear.
    for (const char* car : {"car Falcon_Rally_Vehicle at", "car Nebula_GT_Vehicle at", "car Thunder_Hauler_Vehicle at"})
        EXPECT_TRUE(Logged(run.out, car)) << car << "\n" << run.out;
    EXPECT_TRUE(acceptance::HasLine(offer, "    BuyVehicleWithMoney: Rect")) << run.out;
    EXPECT_TRUE(acceptance::HasLine(offer, "      MoneyPrice: Text \"15000\"")) << run.out;
    EXPECT_TRUE(Logged(run.out, "ad on screen: Reward (ad_videoreward_getnitro)")) << run.out;
    // Inspect mode: the garage panels gave way to the inspector's back button.
    const std::vector<std::string> inspect = acceptance::ScreenAfter(run.out, "screen at step 61:");
    EXPECT_TRUE(acceptance::HasLine(inspect, "      BackInspect: Button, interactable")) << run.out;
    EXPECT_FALSE(acceptance::HasLine(inspect, "    AdvanceCustomize: Rect")) << run.out;
    // Free roam with the new car in its new look.
    EXPECT_TRUE(Logged(run.out, "car Thunder_Hauler_Vehicle at (0.0, 1.1, 0.0), engine running")) << run.out;
    EXPECT_TRUE(Logged(run.out, "car look: colour Green, skin Tex_Skin_Camo, rim Rim_Sport, tire Tire_Slick")) << run.out;
    const auto log = engine::ReadTextFile(data / "game.log");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->find("[error]"), std::string::npos) << *log;
    EXPECT_NE(log->find("LaunchReviewFlow: True True NoError"), std::string::npos) << *log;
    EXPECT_NE(log->find("Not Enough Money"), std::string::npos) << *log;

    const Stored stored = ReadStore(data);
    EXPECT_EQ(stored.money, earned + kFirstReward - kSpent);
    EXPECT_EQ(stored.rated, "true");
    EXPECT_NE(stored.dearCar, "true") << "the car too dear stays locked";
    EXPECT_EQ(stored.unlocked, "true");
    EXPECT_EQ(stored.watched, "3");
    EXPECT_EQ(stored.current, "Thunder_Hauler_Vehicle");
    EXPECT_EQ(stored.color, "Green");
    EXPECT_EQ(stored.rim, "Rim_Sport");
    EXPECT_EQ(stored.tire, "Tire_Slick");
    EXPECT_EQ(stored.tireAds, "true");

    // Again: the home screen shows the car unlocked, in its look, and the counter counts it.
    const std::filesystem::path again = folder.path() / "again.json";
    std::ofstream(again) << R"([{"wait": 3}, {"screen": true}, {"quit": true}])";
    auto second = acceptance::RunGame({"--script", again.string(), "--data-dir", data.string()});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_TRUE(Logged(second.out, "car Thunder_Hauler_Vehicle at (0.0, 0.9, 0.0), engine off")) << second.out;
    EXPECT_TRUE(Logged(second.out, "car look: colour Green, skin Tex_Skin_Camo, rim Rim_Sport, tire Tire_Slick"))
        << second.out;
    const std::vector<std::string> after = acceptance::ScreenAfter(second.out, "screen at step 2:");
    EXPECT_TRUE(acceptance::HasLine(after, "      TotalCarsMain: Text \"Cars 2/9\"")) << second.out;
    EXPECT_TRUE(acceptance::HasLine(after, "      Money: Text \"" + std::to_string(stored.money) + "\"")) << second.out;
}

}  // namespace
