// The start-up of the game binary on each kind of device and player: the demo session boots through
// the splash's steps in order (in the game log and, with their progress, in the session log), reaches
// the home screen and plays on; the opening ads show only where consent, review and the player allow
// them, as analytics.jsonl, ads.jsonl and attribution.jsonl record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/core/binary_file.h"
#include "foundation/data/game_data_codec.h"
#include "platform/core/application.h"
#include "tests/acceptance/game_process.h"
#include "tests/acceptance/record_files.h"
#include "tests/support/test_world.h"

namespace {

const std::filesystem::path kSource = STUNT_SOURCE_DIR;

using acceptance::JsonLines;
using acceptance::ReadAll;

// The names the records of a call carry, in order.
std::vector<std::string> Names(const std::filesystem::path& file, const std::string& call) {
    // A record of the call without a name still adds an entry, an empty string.
    std::vector<std::string> names;
    for (const auto& r : JsonLines(file))
        if (r.value("call", "") == call) names.push_back(r.value("name", ""));
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Where each of the texts stands in the text, one after the other; npos from the first one missing.
size_t InOrder(const std::string& text, const std::vector<std::string>& parts) {
    // The search resumes behind each match, so repeated texts need places of their own: in "abab"
    // the parts "ab", "ab" match at 0 and 2 and the result is 4, the offset past the last match.
    // With no parts the result is 0.
    size_t at = 0;
    for (const std::string& part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos) return at;
        at += part.size();
    }
    return at;
}

// A player who bought VIP on an earlier run, as the data file keeps them.
void StoreVipPlayer(const std::filesystem::path& data) {
    // Must run before the game starts on the same folder. The folder is made here because nothing
    // has written to it yet, and the function returns void because ASSERT_TRUE needs that.
    std::filesystem::create_directories(data);
    GameData stored;
    stored.gameConfig->bundleVersion = 999999999;
    stored.userData->SetisVIP(true);
    ASSERT_TRUE(Base::WriteBinaryFile(data / "com.quav.carstunt.gd", stored));
}

// One start-up profile: what the game is started with (device, vip) and what the session must then
// show (openingAds, remote).
struct BootRun {
    // Becomes part of the test's name, so it keeps to plain letters and differs from row to row,
    // as GoogleTest requires.
    const char* name;
    const char* device;  // in content/data
    bool vip;
    // Whether the opening ads are expected; it decides the splash steps looked for, the analytics
    // and attribution events and the interstitial count.
    bool openingAds;
    const char* remote;  // the remote configuration's outcome
};

class BootSession : public testing::TestWithParam<BootRun> {};

TEST_P(BootSession, BootsThroughTheSplashInOrderReachesHomeAndPlays) {
    const BootRun& c = GetParam();
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    if (c.vip) StoreVipPlayer(data);
    const auto run = acceptance::RunGame({"--script", (kSource / "content/scripts/demo.json").string(), "--device",
                                          (kSource / "content/data" / c.device).string(), "--data-dir",
                                          data.string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string& out = run.out;

    // The steps in the game log, in their order, before the home scene.
    const std::string log = ReadAll(data / "game.log");
    // Each text starts with the end of the line's stamp, so it matches where a message begins; a
    // closing newline also pins where it ends. The last one has none because a value follows it.
    EXPECT_NE(InOrder(log, {"] Data manager initialize....\n", "] Checking ATT...\n",
                            "] Firebase Manager initialize...\n", "] Firebase manager getting remote config...\n",
                            "] Checking new version...\n", "] Checking UMP...\n", "] interAd.isCanShowAd: "}),
              std::string::npos)
        << log;
    // The overlay's steps in the session log, then home and the drive.
    std::vector<std::string> shown{"start-up: Data manager initialize... (5 %)", "start-up: Checking ATT... (10 %)",
                                   "start-up: Firebase Manager initialize...... (15 %)",
                                   "start-up: Firebase manager getting remote config... (20 %)",
                                   "start-up: Checking new version... (25 %)",
                                   "start-up: \"We\" asks for your consent to improve the best experience! (30 %)"};
    // With opening ads the sequence is pinned in detail, ad and birth-year picker included.
    // Without them just two steps are added, the home scene and then the ads manager at 95 %;
    // other steps may be logged in between, as InOrder skips over what it isn't asked for.
    if (c.openingAds)
        for (const char* step : {"start-up: Checking... resource data... (40 %)", "scene Home loaded",
                                 "start-up: Checking... open world data... (65 %)", "birth-year picker on screen",
                                 "start-up: Ads manager init... (95 %)", "birth-year picker gone",
                                 "start-up: Evething is OK... (100 %)", "ad on screen: InterOpen (ftue_open)",
                                 "ad gone: InterOpen, game running"})
            shown.emplace_back(step);
    else
        for (const char* step : {"scene Home loaded", "start-up: Ads manager init... (95 %)"}) shown.emplace_back(step);
    // Analytics must come up in every profile, even Offline, where the remote configuration ends
    // as NoInternet.
    shown.push_back(std::string("start-up done: analytics Initialized, remote configuration ") + c.remote);
    for (const char* step : {"script: drive: off to free roam", "scene Dock loaded", "game screen with the driving controls"})
        shown.emplace_back(step);
    EXPECT_NE(InOrder(out, shown), std::string::npos) << out;
    EXPECT_EQ(out.find("not on screen"), std::string::npos) << "every touch found its element\n" << out;
    EXPECT_EQ(out.find("Checking... resource data again"), std::string::npos) << out;

    const std::vector<std::string> events = Names(data / "analytics.jsonl", "LogEvent");
    EXPECT_TRUE(Has(events, "ump_check"));
    EXPECT_TRUE(Has(events, "ad_manganger_init"));
    // Comparing with openingAds checks both ways: the event must be there when the ads are due and
    // missing when they are not.
    EXPECT_EQ(Has(events, "year_confirm_show"), c.openingAds);
    EXPECT_EQ(Has(events, "year_confirm_auto_close"), c.openingAds);
    EXPECT_EQ(Has(events, "ad_interopen_showsuccess"), c.openingAds);
    EXPECT_EQ(Has(events, "ad_mrecopen_loadrequest"), c.openingAds) << "no opening ad is even asked for";

    // Counts over the whole session, drive included, so an interstitial shown after the start-up
    // would raise it as well.
    int interstitials = 0;
    for (const auto& r : JsonLines(data / "ads.jsonl"))
        interstitials += r.value("call", "") == "Show" && r.value("format", "") == "interstitial";
    EXPECT_EQ(interstitials, c.openingAds ? 1 : 0);

    const std::vector<nlohmann::json> attribution = JsonLines(data / "attribution.jsonl");
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(attribution.empty());
    EXPECT_EQ(attribution.front().value("call", ""), "waitForATTUserAuthorizationWithTimeoutInterval")
        << "the tracking step comes first";
    const std::vector<std::string> sent = Names(data / "attribution.jsonl", "sendEvent");
    EXPECT_EQ(Has(sent, "ad_mrecopen"), c.openingAds);
    EXPECT_EQ(Has(sent, "ad_interopen"), c.openingAds);
}

// Default and Vip share device.json and differ in the stored player alone, so the missing ads in
// Vip come from that save. ForcedUpdate still expects the opening ads and the drive.
INSTANTIATE_TEST_SUITE_P(Profiles, BootSession,
                         testing::Values(BootRun{"Default", "device.json", false, true, "Success"},
                                         BootRun{"ConsentRefused", "device_consent_refused.json", false, false, "Success"},
                                         BootRun{"ForcedUpdate", "device_forced_update.json", false, true, "Success"},
                                         BootRun{"StoreReview", "device_store_review.json", false, false, "Success"},
                                         BootRun{"Vip", "device.json", true, false, "Success"},
                                         BootRun{"Offline", "device_offline.json", false, false, "NoInternet"}),
                         [](const testing::TestParamInfo<BootRun>& info) { return std::string(info.param.name); });

// Runs without a script, for the length given by --seconds. The expected text takes its left side
// from Application::version(), so it follows a version change, while 9.0.0 is fixed here and has
// to agree with the device profile.
TEST(BootSession, AForcedUpdateIsCheckedAgainstThisBuildsVersion) {
    testing_support::TempFolder data;
    const auto run = acceptance::RunGame({"--device", (kSource / "content/data/device_forced_update.json").string(),
                                          "--seconds", "3", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(ReadAll(data.path() / "game.log").find("IsForceUpdate: " + engine::Application::version() + " --> 9.0.0"),
              std::string::npos);
}

}  // namespace
