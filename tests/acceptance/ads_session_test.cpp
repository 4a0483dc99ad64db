// The ads session (content/scripts/ads.json) on the default device, where every load fills, and on
// the device where nothing fills: a level end with its interstitial and medium rectangle, a garage
// unlock by rewarded video, the banner, and a trip to the background with its app-open ad.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/game_process.h"
#include "tests/acceptance/record_files.h"
#include "tests/support/test_world.h"

namespace {

const std::filesystem::path kSource = STUNT_SOURCE_DIR;

using acceptance::ReadAll;

// The records of one call in a record file of the data folder.
std::vector<nlohmann::json> Records(const std::filesystem::path& file, const std::string& call) {
    std::vector<nlohmann::json> out;
    for (auto& record : acceptance::JsonLines(file))
        if (record.value("call", "") == call) out.push_back(std::move(record));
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

acceptance::GameRun PlayAds(const testing_support::TempFolder& data, const std::string& device) {
    return acceptance::RunGame({"--script", (kSource / "content/scripts/ads.json").string(), "--device",
                                (kSource / "content/data" / device).string(), "--data-dir", data.path().string()});
}

TEST(AdsSession, WhereAdsFillEveryMomentShowsItsAdAndTheGameRunsAgainAfterEach) {
    testing_support::TempFolder data;
    const auto run = PlayAds(data, "device.json");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string& out = run.out;
    for (const char* seen :
         {"banner on screen", "ad on screen: Inter (ad_interstitial_finishlevel)", "ad gone: Inter, game running",
          "medium rectangle on screen", "garage video: ShowSuccess (Reward)", "garage: item unlocked",
          "ad gone: Reward, game running", "app back in front", "ad on screen: AppOpen (app_open)",
          "ad gone: AppOpen, game running"})
        EXPECT_NE(out.find(seen), std::string::npos) << seen << "\n" << out;
    EXPECT_LT(out.find("level finished"), out.find("ad on screen: Inter ("));
    EXPECT_LT(out.find("app back in front"), out.find("ad on screen: AppOpen"));
    EXPECT_EQ(out.find("game paused"), std::string::npos) << out;

    // The opening interstitial at the end of the start-up, then the level end's.
    EXPECT_EQ(Shows(data.path(), "interstitial"), 2);
    EXPECT_EQ(Shows(data.path(), "rewarded"), 1);
    EXPECT_EQ(Shows(data.path(), "app_open"), 1);
    // The paid impressions of the interstitial, the video, the banner and the medium rectangle are
    // ad revenue; the app-open ad's is not.
    EXPECT_GE(Records(data.path() / "attribution.jsonl", "AdRevenue.logAdRevenue").size(), 3u);
    // Every status reached analytics, and the successes and paid impressions with it.
    for (const char* event : {"ad_inter_showrequest", "ad_inter_show", "ad_inter_showsuccess", "ad_inter_close",
                              "ad_reward_showsuccess", "ad_appopen_show", "ad_appopen_close", "ad_banner_show",
                              "ad_mrec_show", "ad_success_01", "ad_success_02"})
        EXPECT_GE(Events(data.path(), event), 1) << event;
    EXPECT_GE(Events(data.path(), "ad_impression_android"), 3);
    // Unit ids are settings: no record holds one in the clear.
    EXPECT_EQ(ReadAll(data.path() / "ads.jsonl").find("ca-app-pub-0000000000000000"), std::string::npos);
    EXPECT_EQ(ReadAll(data.path() / "game.log").find("ca-app-pub-0000000000000000"), std::string::npos);
}

TEST(AdsSession, WhereNothingFillsEveryRequestIsAnsweredNothingShowsAndTheGameIsNeverPaused) {
    testing_support::TempFolder data;
    const auto run = PlayAds(data, "device_no_fill.json");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string& out = run.out;
    EXPECT_NE(out.find("level end interstitial: "), std::string::npos) << out;
    EXPECT_NE(out.find("garage video: "), std::string::npos) << out;
    EXPECT_EQ(out.find("ad on screen"), std::string::npos) << out;
    EXPECT_EQ(out.find("on screen"), std::string::npos) << out;
    EXPECT_EQ(out.find("garage: item unlocked"), std::string::npos) << out;
    EXPECT_NE(out.find("quit after"), std::string::npos) << out;

    EXPECT_TRUE(Records(data.path() / "ads.jsonl", "Show").empty());
    EXPECT_EQ(Events(data.path(), "ad_inter_showrequest"), 1);
    EXPECT_EQ(Events(data.path(), "ad_success"), 0);
    EXPECT_FALSE(Records(data.path() / "ads.jsonl", "Load").empty());  // asked, never filled
    const std::string log = ReadAll(data.path() / "game.log");
    EXPECT_EQ(log.find("PauseApp True"), std::string::npos) << log;
}

}  // namespace
