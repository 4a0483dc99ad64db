// A session's analytics: the start-up switches analytics on before the home screen, so the events
// of every screen the player passes reach analytics.jsonl, and the device profile's remote values
// are in force and stored.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/prefs.h"
#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

namespace {

const std::filesystem::path kSource = STUNT_SOURCE_DIR;

std::vector<nlohmann::json> Records(const std::filesystem::path& file) {
    std::vector<nlohmann::json> records;
    std::ifstream in(file);
    // One JSON object a line; parse throws on a blank or cut-off line, which fails the test.
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
}

TEST(AnalyticsSession, TheScreensOfADemoSessionReachAnalyticsAndRemoteValuesAreInForce) {
    testing_support::TempFolder data;
    const std::filesystem::path device = data.path() / "device.json";
    // The stream is a temporary, closed at the end of this statement, so the profile is complete
    // on disk before the game reads it. It lies beside the save folder, not in it.
    std::ofstream(device) << R"({"remote_config": {"values": {"timeToShowPopup": 33, "use_native": "false"}}})";
    auto run = acceptance::RunGame({"--script", (kSource / "content/scripts/demo.json").string(), "--device",
                                    device.string(), "--data-dir", (data.path() / "save").string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("analytics Initialized, remote configuration Success"), std::string::npos) << run.out;

    std::vector<std::string> events;
    for (const nlohmann::json& record : Records(data.path() / "save" / "analytics.jsonl"))
        if (record["call"] == "LogEvent") events.push_back(record["name"].get<std::string>());
    // Checks presence alone: neither the order of the events nor how often each was sent matters
    // here.
    for (const char* sent : {"home_screen", "home_click_drive", "loading_screen", "screen_dock", "FreeRoam"})
        EXPECT_NE(std::find(events.begin(), events.end(), sent), events.end()) << sent;

    // Read after the game has exited, from the store it left in its data folder. The remote
    // timeToShowPopup of 33 is expected under the key TimeShowPopUp, and use_native as the string
    // "false" under UseNative.
    engine::Prefs::Open(data.path() / "save" / "prefs.db");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("TimeShowPopUp"), 33);
    EXPECT_EQ(engine::Prefs::GetString("UseNative"), "false");
    engine::Prefs::Close();
}

}  // namespace
