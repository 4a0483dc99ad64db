// The ads session (content/scripts/ads.json), played by touches alone: from free roam into the jump
// challenge, won, with the level end's interstitial and the finish screen's medium rectangle; home,
// the garage and a colour unlocked by a rewarded video; the app to the background and back with its
// app-open ad; the banner and the native ad strip throughout. On the default device every load
// fills; on the device where nothing fills every request is still answered, nothing shows and the
// game is never left paused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/prefs.h"
#include "tests/acceptance/game_process.h"
#include "tests/acceptance/record_files.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_world.h"

namespace {

const std::filesystem::path kSource = STUNT_SOURCE_DIR;
// The car of a fresh data folder and the colour the session unlocks with a video.
const std::string kColourUnlock = "2018_Bmw_M5_VehicleBlackUnlock";

using acceptance::ReadAll;

std::vector<nlohmann::json> AllRecords(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    for (auto& record : acceptance::JsonLines(file)) out.push_back(std::move(record));
    return out;
}

// The records of one call in a record file of the data folder.
std::vector<nlohmann::json> Records(const std::filesystem::path& file, const std::string& call) {
    std::vector<nlohmann::json> out;
    for (auto& record : AllRecords(file))
        if (record.value("call", "") == call) out.push_back(record);
    return out;
}

int Events(const std::filesystem::path& data, const std::string& name) {
    int n = 0;
    for (const auto& r : Records(data / "analytics.jsonl", "LogEvent")) n += r.value("name", "") == name;
    return n;
}

int Shows(const std::filesystem::path& data, const std::string& format) {
    int n = 0;
    for (const auto& r : Records(data / "ads.jsonl", "Show")) n += r.value("format", "") == format;
    return n;
}

// What in ads.jsonl breaks the rule that the network answers every full-screen load once (loaded or
// failed) and ends every show once (closed or failed), each before the unit's next load or show.
std::vector<std::string> UnansweredOrTwice(const std::filesystem::path& data) {
    std::vector<std::string> faults;
    std::map<std::string, std::string> open;  // unit -> the call waiting for its answer
    for (const auto& r : AllRecords(data / "ads.jsonl")) {
        const std::string call = r.value("call", "");
        const std::string unit = r.value("format", "") + " " + r.value("unit", "");
        const bool asks = call == "Load" || call == "Show";
        const bool loadAnswer = call == "Loaded" || call == "LoadFailed";
        const bool showEnd = call == "Closed" || call == "ShowFailed";
        if (!asks && !loadAnswer && !showEnd) continue;
        const std::string waiting = open.count(unit) ? open[unit] : "";
        if (asks) {
            if (!waiting.empty()) faults.push_back(call + " of " + unit + " while its " + waiting + " is unanswered");
            open[unit] = call;
        } else if (waiting != (loadAnswer ? "Load" : "Show")) {
            faults.push_back(call + " of " + unit + " answers nothing");
        } else {
            open.erase(unit);
        }
    }
    for (const auto& [unit, call] : open) faults.push_back(call + " of " + unit + " never answered");
    return faults;
}

// The full-screen pauses in game.log: how many were taken, and whether each was given back before
// the next (and the last one too).
struct Pauses {
    int taken = 0;
    bool allGivenBack = true;
};

Pauses PausesIn(const std::string& log) {
    Pauses pauses;
    bool holding = false;
    static const std::regex kLine(R"(\] PauseApp (True|False))");
    for (std::sregex_iterator it(log.begin(), log.end(), kLine), end; it != end; ++it) {
        const bool pause = (*it)[1] == "True";
        if (pause && holding) pauses.allGivenBack = false;
        pauses.taken += pause;
        holding = pause;
    }
    if (holding) pauses.allGivenBack = false;
    return pauses;
}

// The first of the lines that the session log does not show in this order (empty when all do).
std::string FirstOutOfOrder(const std::string& out, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        at = out.find(line, at);
        if (at == std::string::npos) return line;
    }
    return {};
}

struct Stored {
    int money = 0;
    std::string colourUnlocked;
};

Stored ReadStore(const std::filesystem::path& data) {
    engine::Prefs::Open(data / "prefs.db");
    Stored stored{engine::Prefs::GetInt("Money"), engine::Prefs::GetString(kColourUnlock)};
    engine::Prefs::Close();
    engine::Prefs::UseMemory();
    return stored;
}

acceptance::GameRun PlayAds(const testing_support::TempFolder& data, const std::string& device) {
    return acceptance::RunGame({"--script", (kSource / "content/scripts/ads.json").string(), "--device",
                                (kSource / "content/data" / device).string(), "--data-dir", data.path().string()});
}

TEST(AdsSession, WhereAdsFillEachAdShowsWhereThePlayerMeetsItAndTheGameRunsAgainAfterEach) {
    testing_support::TempFolder data;
    const auto run = PlayAds(data, "device.json");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string& out = run.out;
    const std::string log = ReadAll(data.path() / "game.log");

    EXPECT_EQ(FirstOutOfOrder(out, {"banner on screen", "challenge zone offers JUMP CHALLENGE",
                                    "ad on screen: Inter (ad_interstitial_finishlevel)", "level finished",
                                    "medium rectangle on screen", "ad gone: Inter, game running", "reward paid",
                                    "home screen", "ad on screen: Reward (ad_videoreward_getnitro)",
                                    "ad gone: Reward, game running", "app back in front",
                                    "ad on screen: AppOpen (app_open)", "ad gone: AppOpen, game running",
                                    "banner on screen", "quit after"}),
              "")
        << out;
    EXPECT_EQ(out.find("script step"), std::string::npos) << "a touch missed its element\n" << out;
    EXPECT_EQ(out.find("game paused"), std::string::npos) << out;

    // The opening interstitial at the end of the start-up, then one show of each full-screen ad of
    // play; every load and show answered once; the medium rectangle placed on the finish screen and
    // taken down with it; the banner put back after the app-open ad.
    EXPECT_EQ(Shows(data.path(), "interstitial"), 2);
    EXPECT_EQ(Shows(data.path(), "rewarded"), 1);
    EXPECT_EQ(Shows(data.path(), "app_open"), 1);
    EXPECT_EQ(Records(data.path() / "ads.jsonl", "Rewarded").size(), 1u);
    EXPECT_EQ(UnansweredOrTwice(data.path()), std::vector<std::string>{});
    std::string mrec;
    for (const auto& r : Records(data.path() / "ads.jsonl", "BannerView.Create"))
        if (r.value("width", 0) == 300 && r.value("height", 0) == 250) mrec = r.value("unit", "");
    ASSERT_FALSE(mrec.empty()) << "no medium rectangle was made";
    std::vector<std::string> mrecCalls;
    for (const auto& r : AllRecords(data.path() / "ads.jsonl"))
        if (r.value("unit", "") == mrec && (r["call"] == "BannerView.Show" || r["call"] == "BannerView.Hide"))
            mrecCalls.push_back(r["call"]);
    // On screen with the finish screen and down when it closes; the app-open ad hides it again and,
    // as it was no longer asked for, does not bring it back.
    EXPECT_EQ(mrecCalls, (std::vector<std::string>{"BannerView.Show", "BannerView.Hide", "BannerView.Hide"}));
    EXPECT_GE(Records(data.path() / "ads.jsonl", "BannerView.Paid").size(), 2u);

    // The game paused around the opening interstitial and each of the three of play, and given back
    // each time.
    const Pauses pauses = PausesIn(log);
    EXPECT_EQ(pauses.taken, 4) << log;
    EXPECT_TRUE(pauses.allGivenBack) << log;

    // The video unlocked the colour: it is stored, and no money went on it.
    const Stored stored = ReadStore(data.path());
    EXPECT_EQ(stored.colourUnlocked, "true");
    EXPECT_EQ(stored.money, acceptance::MoneyAfterReward(out)) << out;

    // The paid impressions of the interstitial, the video, the banner and the medium rectangle are
    // ad revenue; the app-open ad's is not.
    EXPECT_GE(Records(data.path() / "attribution.jsonl", "AdRevenue.logAdRevenue").size(), 3u);
    // Every status reached analytics, and the successes and paid impressions with it.
    for (const char* event : {"ad_inter_showrequest", "ad_inter_show", "ad_inter_showsuccess", "ad_inter_close",
                              "ad_reward_showrequest", "ad_reward_showsuccess", "ad_reward_close", "ad_appopen_show",
                              "ad_appopen_close", "ad_banner_show", "ad_mrec_show", "ad_success_01",
                              "ad_success_02"})
        EXPECT_GE(Events(data.path(), event), 1) << event;
    EXPECT_GE(Events(data.path(), "ad_impression_android"), 3);
    // The native ad strip: requested, answered, drawn and paid.
    for (const char* call : {"AdLoader.LoadAd", "AdLoader.Loaded", "NativeAd.Register", "NativeAd.Impression", "NativeAd.Paid"})
        EXPECT_FALSE(Records(data.path() / "ads.jsonl", call).empty()) << call;
    EXPECT_GE(Events(data.path(), "ad_native_show"), 1);
    // Unit ids are settings: no record holds one in the clear.
    EXPECT_EQ(ReadAll(data.path() / "ads.jsonl").find("ca-app-pub-0000000000000000"), std::string::npos);
    EXPECT_EQ(log.find("ca-app-pub-0000000000000000"), std::string::npos);
}

TEST(AdsSession, WhereNothingFillsEveryRequestIsAnsweredNothingShowsAndTheGameIsNeverPaused) {
    testing_support::TempFolder data;
    const auto run = PlayAds(data, "device_no_fill.json");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string& out = run.out;
    const std::string log = ReadAll(data.path() / "game.log");

    // The same road, with nothing on screen and the game at full speed all along.
    EXPECT_EQ(FirstOutOfOrder(out, {"level finished", "reward paid", "home screen", "app back in front", "quit after"}),
              "")
        << out;
    EXPECT_EQ(out.find("on screen:"), std::string::npos) << out;
    EXPECT_EQ(out.find("banner on screen"), std::string::npos) << out;
    EXPECT_EQ(out.find("medium rectangle on screen"), std::string::npos) << out;
    EXPECT_EQ(out.find("slow motion x0\n"), std::string::npos) << out;

    // Every load was answered (with a failure) and nothing was shown.
    EXPECT_TRUE(Records(data.path() / "ads.jsonl", "Show").empty());
    EXPECT_TRUE(Records(data.path() / "ads.jsonl", "Loaded").empty());
    EXPECT_FALSE(Records(data.path() / "ads.jsonl", "LoadFailed").empty());
    EXPECT_EQ(UnansweredOrTwice(data.path()), std::vector<std::string>{});
    const auto bannerLoads = Records(data.path() / "ads.jsonl", "BannerView.LoadAd").size();
    EXPECT_EQ(Records(data.path() / "ads.jsonl", "BannerView.LoadFailed").size(), bannerLoads);
    EXPECT_FALSE(Records(data.path() / "ads.jsonl", "AdLoader.Failed").empty());  // the native strip asked too
    EXPECT_TRUE(Records(data.path() / "ads.jsonl", "NativeAd.Register").empty());

    // Each of the player's requests was heard and none left the core busy: the video asked for after
    // the level end's interstitial was routed and refused as not available, and the app-open ad
    // after it was still tried.
    EXPECT_EQ(Events(data.path(), "ad_inter_showrequest"), 1);
    EXPECT_EQ(Events(data.path(), "ad_reward_showrequest"), 1);
    EXPECT_EQ(Events(data.path(), "ad_reward_shownotavailable"), 1);
    int appOpenLoads = 0;
    for (const auto& r : Records(data.path() / "ads.jsonl", "LoadFailed")) appOpenLoads += r.value("format", "") == "app_open";
    EXPECT_EQ(appOpenLoads, 1);
    EXPECT_EQ(Events(data.path(), "ad_success"), 0);
    EXPECT_EQ(PausesIn(log).taken, 0) << log;

    // No video, no unlock.
    EXPECT_NE(ReadStore(data.path()).colourUnlocked, "true");
}

}  // namespace
