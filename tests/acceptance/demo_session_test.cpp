// The demo session of ./run: boot to the home screen, Drive to free roam, the money pickups, a jump with
// a barrel roll, the game screen with its native ad, quit; and the session scripts and device profiles that are refused before the game
// starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/prefs.h"
#include "tests/acceptance/game_process.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_world.h"

using acceptance::RunGame;

namespace {

const std::filesystem::path kSource = STUNT_SOURCE_DIR;

std::filesystem::path Write(const testing_support::TempFolder& folder, const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder.path() / name;
    std::ofstream(path) << text;
    return path;
}

struct StuntLine {
    std::string name;   // "JUMP", "BARREL ROLL"...
    std::string count;  // "38m", "x2"...
    int money = 0;
};

// Every "stunt NAME COUNT +MONEY money (TOTAL)" line of the session log.
std::vector<StuntLine> Stunts(const std::string& out) {
    std::vector<StuntLine> stunts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("] stunt ");
        const size_t plus = line.find(" +");
        const size_t money = line.find(" money", plus == std::string::npos ? 0 : plus);
        if (at == std::string::npos || plus == std::string::npos || money == std::string::npos) continue;
        const std::string words = line.substr(at + 8, plus - at - 8);  // "BARREL ROLL x2"
        const size_t last = words.rfind(' ');
        stunts.push_back({words.substr(0, last), words.substr(last + 1), std::stoi(line.substr(plus + 2, money - plus - 2))});
    }
    return stunts;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The engine log of the session: it started the data manager and reported the screens it went
// through, and nothing was missing or failed.
void ExpectCleanGameLog(const std::filesystem::path& data) {
    const std::string log = ReadAll(data / "game.log");
    for (const char* seen :
         {"Data manager initialize....", "Firebase LogEvent: home_screen", "Firebase LogEvent: screen_dock"})
        EXPECT_NE(log.find(seen), std::string::npos) << seen << "\n" << log;
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

// Every record the SDK stand-ins wrote to the data folder is one JSON object a line.
void ExpectWellFormedRecords(const std::filesystem::path& data) {
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".jsonl") continue;
        std::istringstream lines(ReadAll(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            const auto record = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(record.is_object()) << entry.path().filename() << ": " << line;
        }
    }
}

TEST(DemoSession, BootsDrivesTheRampLogsItsPickupsAndStuntsAndStoresTheirMoneyAndTheDistance) {
    testing_support::TempFolder data;
    auto run = RunGame({"--script", (kSource / "content/scripts/demo.json").string(), "--data-dir", data.path().string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string& out = run.out;
    for (const char* seen : {"scene Loading loaded", "scene Home loaded", "home screen", "car 2018_Bmw_M5_Vehicle",
                             "loading screen", "scene Dock loaded", "game screen with the driving controls"})
        EXPECT_NE(out.find(seen), std::string::npos) << seen << "\n" << out;
    EXPECT_LT(out.find("scene Home loaded"), out.find("scene Dock loaded"));
    EXPECT_EQ(out.find("not on screen"), std::string::npos) << "every touch found its element\n" << out;
    // The last step's screen: the game canvas with its driving controls and the nitro button.
    const std::vector<std::string> screen = acceptance::ScreenAfter(out, "screen at step 8:");
    EXPECT_TRUE(acceptance::HasLine(screen, "canvas CanvasGame (order 0)")) << out;
    for (const char* control : {"        Gas: Image", "        Brake: Image", "        SteerLeft: Image",
                                "        SteerRight: Image", "        Nitro: Button, interactable"})
        EXPECT_TRUE(acceptance::HasLine(screen, control)) << control << "\n" << out;
    EXPECT_FALSE(acceptance::HasLine(screen, "canvas CanvasHome (order 0)")) << out;
    // The native ad in the strip the HUD keeps free, drawn from what the network served and on record.
    for (const char* line : {"canvas NativeCanvas (order 50)", "    Headline: Text \"MEGA RAMP STUNTS\"",
                             "      Label: Text \"INSTALL\"", "      Price: Text \"FREE\""})
        EXPECT_TRUE(acceptance::HasLine(screen, line)) << line << "\n" << out;
    const std::string ads = ReadAll(data.path() / "ads.jsonl");
    for (const char* call : {"AdLoader.LoadAd", "AdLoader.Loaded", "NativeAd.Register", "NativeAd.Impression", "NativeAd.Paid"})
        EXPECT_NE(ads.find("\"call\":\"" + std::string(call) + "\""), std::string::npos) << call;
    // The HUD's texts as a player notices them: the nitro count once, nothing per frame. Counted from
    // the end of the start-up on; the screen step's heading and lines come on top.
    EXPECT_NE(out.find("] nitro x1\n"), std::string::npos) << out;
    const size_t played = out.find("start-up done");
    ASSERT_NE(played, std::string::npos) << out;
    EXPECT_LT(std::count(out.begin() + static_cast<long>(played), out.end(), '\n') - static_cast<long>(screen.size()) - 1,
              40)
        << out;

    const std::vector<StuntLine> stunts = Stunts(out);
    ASSERT_EQ(stunts.size(), 2u) << out;
    EXPECT_EQ(stunts[0].name, "JUMP");
    const int metres = std::stoi(stunts[0].count);
    EXPECT_GT(metres, 20);
    EXPECT_EQ(stunts[0].count, std::to_string(metres) + "m");
    EXPECT_EQ(stunts[0].money, 2 * metres);
    EXPECT_EQ(stunts[1].name, "BARREL ROLL");
    ASSERT_EQ(stunts[1].count.front(), 'x');
    EXPECT_EQ(stunts[1].money, 50 * std::stoi(stunts[1].count.substr(1)));

    // The three money pickups on the way to the ramp pay 10 each, once.
    size_t pickups = 0;
    for (size_t at = out.find("] money pickup +10 money ("); at != std::string::npos;
         at = out.find("] money pickup +10 money (", at + 1))
        ++pickups;
    EXPECT_EQ(pickups, 3u) << out;
    int earned = 10 * static_cast<int>(pickups);
    for (const StuntLine& stunt : stunts) earned += stunt.money;
    EXPECT_NE(out.find("stored money " + std::to_string(earned)), std::string::npos) << out;
    EXPECT_NE(out.find("quit after"), std::string::npos);

    engine::Prefs::Open(data.path() / "prefs.db");
    EXPECT_EQ(engine::Prefs::GetInt("Money"), earned);
    EXPECT_GT(engine::Prefs::GetInt("Distance"), 150);  // the car's odometer, kept at quit
    engine::Prefs::Close();
    ExpectCleanGameLog(data.path());
    ExpectWellFormedRecords(data.path());

    // A second session starts from what the first stored.
    auto again = RunGame({"--script", (kSource / "content/scripts/demo.json").string(), "--data-dir", data.path().string()});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_NE(again.out.find("stored money " + std::to_string(2 * earned)), std::string::npos) << again.out;
}

TEST(DemoSession, AScriptThatDoesNotParseStopsWithTheStepAndTheReason) {
    testing_support::TempFolder folder;
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"[{\"wait\": 1}, {\"hold\": {\"throttle\": 0.5}, \"for\": 2}]", "step 2: \"throttle\" is an on-screen control: 0 or 1"},
        {"[{\"wait\": -1}]", "step 1: \"wait\" must be a number of seconds from 0 to 3600"},
        {"[{\"tap\": \"Drive\"}, {\"press\": \"Nitro\"}]", "step 2: needs \"for\" (seconds)"},
        {"[{\"jump\": true}]", "step 1: has an unknown member \"jump\""},
        {"[{\"flow\": \"ToGame\"}]", "step 1: has an unknown member \"flow\""},
        {"[{\"wait\": 1}, {\"screen\": \"all\"}]", "step 2: \"screen\" must be true"},
        {"[{\"screenshot\": \"../home.png\"}]", "step 1: \"screenshot\" must be a plain file name ending in \".png\""},
        {"[{\"screenshot\": \"home.jpg\"}]", "step 1: \"screenshot\" must be a plain file name ending in \".png\""},
        {"[{\"screenshot\": true}]", "step 1: \"screenshot\" must be a plain file name ending in \".png\""},
        {"[{\"wait\": 1, \"quit\": true}]", "step 1: has both \"quit\" and \"wait\""},
        {"[{\"drag\": [960, 600], \"for\": 1}]", "step 1: \"by\" must give the finger's move [dx, dy] in pixels"},
        {"[{\"tap\": \"Drive\", \"by\": [1, 0]}]", "step 1: \"by\" belongs to drag steps"},
        {"{\"wait\": 1}", "must be a JSON list of steps"},
        {"[{\"wait\": 1},", "not JSON"},
    };
    for (const Case& c : cases) {
        const auto path = Write(folder, "script.json", c.script);
        auto run = RunGame({"--script", path.string(), "--data-dir", (folder.path() / "data").string()});
        EXPECT_EQ(run.exit_code, 2) << c.script;
        EXPECT_NE(run.err.find("script.json: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << "\n" << run.err;
        EXPECT_EQ(run.out.find("starting"), std::string::npos);  // nothing ran
    }
    auto missing = RunGame({"--script", (folder.path() / "none.json").string()});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.err.find("none.json"), std::string::npos) << missing.err;
}

TEST(DemoSession, ADeviceProfileIsLoadedOrRefusedWithItsError) {
    testing_support::TempFolder folder;
    auto good = RunGame({"--device", (kSource / "content/data/device.json").string(), "--seconds", "1", "--data-dir",
                         folder.path().string()});
    EXPECT_EQ(good.exit_code, 0) << good.err;
    const auto bad = Write(folder, "device.json", R"({"network": "pigeon"})");
    auto refused = RunGame({"--device", bad.string(), "--seconds", "1", "--data-dir", folder.path().string()});
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_NE(refused.err.find("network"), std::string::npos) << refused.err;
}

TEST(DemoSession, AScriptStepOnAnElementThatIsNotOnScreenIsReportedAndTheSessionGoesOn) {
    testing_support::TempFolder folder;
    const auto path = Write(folder, "tap.json", R"([{"wait": 3}, {"tap": "Nitro"}, {"tap": [10, 20]}, {"wait": 1}])");
    auto run = RunGame({"--script", path.string(), "--data-dir", (folder.path() / "data").string()});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("script step 2: no \"Nitro\" on screen"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("script finished"), std::string::npos) << run.out;
}

TEST(DemoSession, TheHudsButtonsArePressedByNameTheNitroIsUsedAndHomeLeavesFreeRoam) {
    testing_support::TempFolder folder;
    const auto path = Write(folder, "hud.json", R"([{"wait": 15}, {"tap": "Drive"}, {"wait": 6},
        {"hold": {"nitro": 1}, "for": 0.2}, {"wait": 1}, {"tap": "Home"}, {"wait": 5}])");
    auto run = RunGame({"--script", path.string(), "--data-dir", (folder.path() / "data").string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const size_t nitro = run.out.find("] nitro x1\n");
    const size_t used = run.out.find("] nitro: none left\n");
    ASSERT_NE(nitro, std::string::npos) << run.out;
    ASSERT_NE(used, std::string::npos) << run.out;
    EXPECT_LT(nitro, used);
    const size_t home = run.out.find("scene Home loaded", run.out.find("scene Dock loaded"));
    EXPECT_NE(home, std::string::npos) << "the Home button took the player back\n" << run.out;
    EXPECT_EQ(run.out.find("not on screen"), std::string::npos) << run.out;
}

}  // namespace
