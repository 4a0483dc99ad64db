// The crash session: the car is driven into a wall and a pole in free roam, its health falls, panels
// come loose and break off, wheels are lost and it catches fire; a second run on the same data
// folder brings the car back with the same dents, panels and wheels, and its repair button gives
// back the undamaged car and clears every damage key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/prefs.h"
#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

using acceptance::RunGame;

namespace {

const std::filesystem::path kSource = STUNT_SOURCE_DIR;
const std::string kCar = "2018_Bmw_M5_Vehicle";
const char* const kParts[] = {"FrontBumper", "RearBumper", "LeftDoor", "RightDoor", "LeftFender",
                              "RightFender", "Hood",       "Trunk",    "LeftDoorBack", "RightDoorBack"};

std::vector<std::string> Lines(const std::string& out, const std::string& containing) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.find(containing) != std::string::npos) found.push_back(line.substr(line.find("] ") + 2));
    return found;
}

size_t At(const std::string& out, const std::string& text) { return out.find(text); }

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Stored(const std::string& suffix) { return engine::Prefs::GetString(kCar + suffix); }

}  // namespace

TEST(CrashSession, DamageFromTheCrashComesBackInTheNextRunAndTheRepairClearsIt) {
    testing_support::TempFolder folder;
    // The mesh files lie beside the data folder, so it gets a parent of its own.
    const std::filesystem::path data = folder.path() / "data";
    auto crash = RunGame({"--script", (kSource / "content/scripts/crash.json").string(), "--data-dir", data.string()});
    ASSERT_EQ(crash.exit_code, 0) << crash.err;
    const std::string& out = crash.out;
    EXPECT_EQ(out.find("not on screen"), std::string::npos) << out;

    // The health only falls, and the fire comes once it is low.
    const std::vector<std::string> health = Lines(out, "] health ");
    ASSERT_GE(health.size(), 2u) << out;
    int last = 100;
    for (const std::string& line : health) {
        const int value = std::stoi(line.substr(7));
        EXPECT_LT(value, last) << line;
        last = value;
    }
    EXPECT_LT(last, 30) << out;
    ASSERT_NE(At(out, "the car is on fire"), std::string::npos) << out;
    EXPECT_NE(At(out, "the car is badly damaged: repair offered"), std::string::npos) << out;
    // A panel hangs loose first and breaks off later; wheels are lost.
    const std::smatch loose = [&] {
        std::smatch m;
        std::regex_search(out, m, std::regex("panel (\\w+) hangs loose"));
        return m;
    }();
    ASSERT_FALSE(loose.empty()) << out;
    const std::string panel = loose[1];
    const size_t off = At(out, "panel " + panel + " broke off");
    ASSERT_NE(off, std::string::npos) << panel << "\n" << out;
    EXPECT_LT(static_cast<size_t>(loose.position(0)), off);
    const std::vector<std::string> lostWheels = Lines(out, "] wheel ");
    ASSERT_FALSE(lostWheels.empty()) << out;

    // What the run saved as it ended.
    const std::vector<std::string> saved = Lines(out, "car saved: ");
    ASSERT_EQ(saved.size(), 1u) << out;
    const std::string savedBody = saved[0].substr(saved[0].find("body dents"));
    EXPECT_EQ(savedBody.find("body dents 0 "), std::string::npos) << saved[0];
    EXPECT_TRUE(std::filesystem::exists(folder.path() / ("data" + kCar + "Body.dat")));
    engine::Prefs::Open(data / "prefs.db");
    EXPECT_EQ(engine::Prefs::GetInt(kCar + "Heath"), last);
    EXPECT_EQ(Stored("HasSaveMesh"), "true");
    EXPECT_EQ(Stored(panel + "Lose"), "true");
    EXPECT_EQ(Stored(panel + "Break"), "true");
    std::vector<std::string> wheelKeys;
    for (const std::string& line : lostWheels) {
        const std::string wheel = line.substr(6, line.find(" lost") - 6);  // "wheel WheelFL lost"
        EXPECT_EQ(Stored(wheel + "Damage"), "true") << wheel;
        wheelKeys.push_back(wheel + "Damage");
    }
    engine::Prefs::Close();

    // The next run: the car as it was left, then the repair button.
    auto repair = RunGame({"--script", (kSource / "content/scripts/repair.json").string(), "--data-dir", data.string()});
    ASSERT_EQ(repair.exit_code, 0) << repair.err;
    const std::string& next = repair.out;
    EXPECT_EQ(next.find("not on screen"), std::string::npos) << next;
    const std::vector<std::string> restored = Lines(next, "car damage: ");
    ASSERT_EQ(restored.size(), 2u) << next;  // the garage car, then the free-roam car
    for (const std::string& line : restored) {
        EXPECT_NE(line.find("health " + std::to_string(last) + ","), std::string::npos) << line;
        EXPECT_NE(line.find(" " + panel + " off"), std::string::npos) << line;
        for (const std::string& wheel : lostWheels)
            EXPECT_NE(line.find(wheel.substr(6)), std::string::npos) << wheel << "\n" << line;
        // The same vertices, at the same places, as the first run saved.
        EXPECT_EQ(line.substr(line.find("body dents")), savedBody) << line;
    }
    EXPECT_NE(At(next, "panel " + panel + " is back on"), std::string::npos) << next;
    for (const std::string& wheel : lostWheels)
        EXPECT_NE(At(next, wheel.substr(0, wheel.find(" lost")) + " back on"), std::string::npos) << next;
    EXPECT_NE(At(next, "the fire is out"), std::string::npos) << next;
    const std::vector<std::string> after = Lines(next, "car saved: ");
    ASSERT_EQ(after.size(), 1u) << next;
    EXPECT_EQ(after[0].find("car saved: health 100, body dents 0 vertices"), 0u) << after[0];

    engine::Prefs::Open(data / "prefs.db");
    EXPECT_EQ(engine::Prefs::GetInt(kCar + "Heath"), 100);
    for (const char* part : kParts) {
        EXPECT_EQ(Stored(std::string(part) + "Lose"), "false") << part;
        EXPECT_EQ(Stored(std::string(part) + "Break"), "false") << part;
    }
    for (const std::string& key : wheelKeys) EXPECT_EQ(Stored(key), "false") << key;
    for (const char* wheel : {"FrontLeftHeath", "FrontRightHeath", "RearLeftHeath", "RearRightHeath"})
        EXPECT_EQ(engine::Prefs::GetInt(kCar + wheel, 100), 100) << wheel;
    engine::Prefs::Close();
    // Nothing of the two runs went wrong on the way.
    const std::string log = ReadAll(data / "game.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("Animator on"), std::string::npos) << log;
}
