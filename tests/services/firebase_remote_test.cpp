// Remote configuration at start-up: the defaults handed over, remote values overriding the tuning
// and the stored switches, values the game cannot use keeping what is in force, and the fetches
// that fail, time out or are refused leaving everything as it was.
#include "services/firebase/firebase_remote.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/settings/game_datas.h"
#include "platform/core/log.h"
#include "services/debug/debug_mode.h"
#include "tests/services/services_world.h"

namespace services_test {
namespace {

using Base::FirebaseManager;
using Base::FirebaseRemote;
using Base::FirebaseStatus;
using QuavGame::Ultilities::GameDatas;
using ::testing::ElementsAre;

class RemoteConfigTest : public ServicesWorld {
protected:
    // No frame has run yet when loadOnStart is turned off, so the tests work on the GameConfig
    // made here and on the values they store by hand. The manager is created last and has not run
    // its check; Init does that.
    RemoteConfigTest() {
        ::DataManager::GameConfig = std::make_shared<GameConfig>();
        auto* data = engine::GameObject::Create("DataManager")->AddComponent<::DataManager>();
        data->bundleVersion = kAppBundle;
        data->loadOnStart = false;
        MakeFrontObject();
    }
    // The app's own build number. A remote bundleVersion below it, such as 119, puts the build in
    // review; 130 does not.
    static constexpr int kAppBundle = 120;

    // Reads the shared pointer anew on each call, so it follows a replaced GameConfig; the pointer
    // must not be null.
    GameConfig& config() { return *::DataManager::GameConfig; }

    // Init, then Get, as the start-up runs them.
    void StartUp() {
        Start(FirebaseRemote::Init());
        Run(1);
        // Get needs the defaults to be set. A failed ASSERT leaves only this helper, so the
        // calling test would go on without a fetch having been made.
        ASSERT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
        Start(FirebaseRemote::Get());
        // Longer than the fetch time-out of 2.5, so a fetch that gets no answer has also settled
        // when StartUp returns.
        Run(3);
    }
    // Picks out the fetch progress events and keeps their order, leaving aside other events that
    // the start-up may log.
    std::vector<std::string> FetchEvents() {
        std::vector<std::string> names;
        for (const std::string& name : EventNames())
            if (name.starts_with("dofetchremotedata_")) names.push_back(name);
        return names;
    }
};

TEST_F(RemoteConfigTest, InitHandsOverEveryKeyWithTheValuesInForce) {
    // The three values come from different places: a plain field, a field behind an accessor and a
    // stored setting. Init has to collect all of them.
    config().bundleVersion = 120;
    config().SetadShowFromLevel(-3);
    GameDatas::SetTimeShowPopUp(45);
    Start(FirebaseRemote::Init());
    Run(1);
    const auto handed = Records(engine::sdk::Channel::Analytics, "RemoteConfig.SetDefaultsAsync");
    ASSERT_EQ(handed.size(), 1u);
    const Json& defaults = handed[0]["defaults"];
    // A key added to or removed from the defaults changes this count, so the number has to be
    // updated together with Init.
    EXPECT_EQ(defaults.size(), 35u);
    EXPECT_EQ(defaults["bundleVersion"], "120");
    EXPECT_EQ(defaults["adShowFromLevel"], "0") << "through its repairing accessor";
    EXPECT_EQ(defaults["timeToShowPopup"], "45");
    EXPECT_EQ(defaults["use_inter"], "true");
    EXPECT_EQ(defaults["inAppUpdate"], "true");
    // Numbers go out in their short decimal form, without the extra digits that a binary fraction
    // could bring.
    EXPECT_EQ(defaults["rewardLevelScale"], "0.05");
}

TEST_F(RemoteConfigTest, RemoteValuesOverrideTheTuningAndTheStoredSwitches) {
    // The values mix JSON types on purpose: "1e2" is a text that must read as the number 100,
    // inAppUpdate is a real boolean, and use_inter stays the text "false".
    UseProfile(R"({"remote_config": {"values": {
        "bundleVersion": 130, "forceVersion": "1.2.0", "inAppUpdate": false, "FTUE_Character": "falcon",
        "timePlayToShowAd": "1e2", "adShowFromLevel": -3, "adUseNative": true, "adUseNativeBannerHeight": 160.5,
        "rewardByAd": 800, "rewardLevel": -5, "timeToShowPopup": 30, "timeBreak": 4, "use_inter": "false",
        "use_native": "false"}}})");
    engine::LogCapture log;
    StartUp();
    EXPECT_EQ(config().bundleVersion, 130);
    EXPECT_EQ(config().forceVersion, "1.2.0");
    EXPECT_FALSE(config().inAppUpdate);
    EXPECT_EQ(config().FTUE_Character(), "falcon");
    EXPECT_FLOAT_EQ(config().timePlayToShowAd(), 100);
    EXPECT_EQ(config().adShowFromLevel(), 0) << "stored as -3, read as 0";
    EXPECT_TRUE(config().adUseNative);
    EXPECT_FLOAT_EQ(config().adUseNativeBannerHeight(), 160.5f);
    EXPECT_EQ(config().rewardByAd(), 800);
    // Unlike adShowFromLevel, which is stored as it came and repaired when read, a bad reward is
    // refused when written, so -5 leaves the 50 in force.
    EXPECT_EQ(config().rewardLevel(), 50) << "a reward of 0 or less is ignored";
    EXPECT_FLOAT_EQ(GameDatas::TimeShowPopUp(), 30);
    EXPECT_EQ(GameDatas::TimeBreak(), 4);
    EXPECT_EQ(GameDatas::UseInter(), "false");
    // Read from Prefs directly and not through GameDatas, to prove that the value was stored.
    EXPECT_EQ(engine::Prefs::GetString("UseNative"), "false") << "stored at once";
    EXPECT_FLOAT_EQ(GameDatas::TutorialTime(), 90) << "a key the fetch left out keeps the value handed over";
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Success);
    // The exact list also shows that each stage is reported once.
    EXPECT_THAT(FetchEvents(), ElementsAre("dofetchremotedata_checking", "dofetchremotedata_fetching",
                                           "dofetchremotedata_success"));
    EXPECT_TRUE(log.Contains("Firebase DoFetchRemoteData Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("\nRemote Status: Success\n"));
}

TEST_F(RemoteConfigTest, ValuesTheGameCannotUseKeepTheValuesInForce) {
    // Set to values other than those of a fresh install, 999999999 and 10, so that a value kept
    // can be told from one reset.
    config().bundleVersion = 130;
    GameDatas::SetTimeBreak(7);
    // Each value fails in its own way. 4294967416 is 2^32 + 120 and -3000000000 lies below the
    // 32-bit minimum, "many" is no number, Infinity and NaN are not finite, and 1e60 is beyond the
    // range of a float, which ends near 3.4e38.
    UseProfile(R"({"remote_config": {"values": {
        "bundleVersion": 4294967416, "adShowInterFTUE": "many", "timePlayToShowAd": "Infinity",
        "timeToWaitOpenAd": "NaN", "adUseNativeTimeReLoad": "1e60", "timeBreak": -3000000000}}})");
    engine::LogCapture log;
    StartUp();
    EXPECT_EQ(config().bundleVersion, 130) << "2^32 + 120 wrapped would read 120";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "bundleVersion | 4294967416 is not a usable value"));
    EXPECT_EQ(config().adShowInterFTUE, 1);
    EXPECT_FLOAT_EQ(config().timePlayToShowAd(), 15);
    EXPECT_FLOAT_EQ(config().timeToWaitOpenAd(), 8.6f);
    EXPECT_FLOAT_EQ(config().adUseNativeTimeReLoad(), 15);
    EXPECT_EQ(GameDatas::TimeBreak(), 7);
    EXPECT_FALSE(::DataManager::InReview());
}

TEST_F(RemoteConfigTest, ABundleVersionBeyond32BitsNeverPutsTheBuildInReview) {
    // 2^32 + 1, the smallest case in which wrapping would give a small positive build number.
    UseProfile(R"({"remote_config": {"values": {"bundleVersion": 4294967297}}})");
    StartUp();
    EXPECT_EQ(config().bundleVersion, 999999999) << "wrapped it would read 1, below the app's 120";
    EXPECT_FALSE(::DataManager::InReview());
    // Put back by hand to the state that Init leaves, because Get runs a second time here without
    // Init before it.
    FirebaseManager::RemoteStatus = FirebaseStatus::Completed;
    UseProfile(R"({"remote_config": {"values": {"bundleVersion": 119}}})");
    // Debug mode sets the cache time to 0, so the fetch brings the new 119 and not the answer
    // cached from the first StartUp.
    Base::DebugMode::SetIsOn(true);
    Start(FirebaseRemote::Get());
    Run(1);
    EXPECT_TRUE(::DataManager::InReview()) << "a remote version below the app's puts it in review";
}

TEST_F(RemoteConfigTest, AFetchThatTimesOutKeepsTheStoredValuesAndItsLateAnswerIsDropped) {
    GameDatas::SetTimeShowPopUp(45);
    // The answer takes 4: StartUp runs the fetch for 3, past the time-out at 2.5, and the Run(3)
    // further down carries it beyond the moment when the late answer arrives.
    UseProfile(R"({"remote_config": {"fetch_latency": 4, "values": {"timeToShowPopup": 5, "bundleVersion": 1}}})");
    engine::LogCapture log;
    StartUp();
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::TimeOut);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Firebase DoFetchRemoteData TimeOut 2.5"));
    Run(3);
    EXPECT_FLOAT_EQ(GameDatas::TimeShowPopUp(), 45);
    EXPECT_EQ(config().bundleVersion, 999999999);
    // Fetched values take effect only through ActivateAsync, so a late answer that never gets
    // there cannot change the tuning.
    EXPECT_TRUE(Records(engine::sdk::Channel::Analytics, "RemoteConfig.ActivateAsync").empty());
    EXPECT_FALSE(log.Contains("Fetch completed successfully")) << "the late success is not reported";
    EXPECT_THAT(FetchEvents(), ElementsAre("dofetchremotedata_checking", "dofetchremotedata_fetching",
                                           "dofetchremotedata_timeout"));
}

TEST_F(RemoteConfigTest, FailedFetchesReportTheirStatusAndChangeNothing) {
    struct Case {
        const char* profile;
        FirebaseStatus status;
        const char* event;
    };
    // A throttled fetch is reported as TimeOut, the same as a slow one. The event names repeat the
    // status in lower case, spelling included, so "unkownerror" has to match the enumerator
    // UnkownError.
    const Case cases[] = {
        {R"({"remote_config": {"fetch": "error", "values": {"timeBreak": 1}}})", FirebaseStatus::UnkownError,
         "dofetchremotedata_unkownerror"},
        {R"({"remote_config": {"fetch": "throttled", "values": {"timeBreak": 1}}})", FirebaseStatus::TimeOut,
         "dofetchremotedata_timeout"},
        {R"({"network": "none", "remote_config": {"values": {"timeBreak": 1}}})", FirebaseStatus::NoInternet,
         "dofetchremotedata_nointernet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        // The rows share one world, so the file and the static status that the previous row left
        // behind are reset first. Removing a file that does not exist is no error.
        std::filesystem::remove(dataDir() / "remote_config.json");
        FirebaseManager::RemoteStatus = FirebaseStatus::Initialing;
        UseProfile(c.profile);
        engine::LogCapture log;
        StartUp();
        EXPECT_EQ(FirebaseManager::RemoteStatus, c.status);
        // Each profile offers timeBreak 1, so a value applied in spite of the failure would show
        // up here.
        EXPECT_EQ(GameDatas::TimeBreak(), 10);
        EXPECT_FALSE(log.Contains("Fetch completed successfully!")) << "written only on success";
        // Events pile up over the rows, so only the newest one belongs to this row.
        EXPECT_EQ(FetchEvents().back(), c.event);
    }
}

TEST_F(RemoteConfigTest, DefaultsNotSetInTimeRefuseTheFetch) {
    UseProfile(R"({"firebase": {"defaults_latency": 5}})");
    Start(FirebaseRemote::Init());
    // Init has given up by now, but the defaults need 5, so the remote status never became
    // Completed.
    Run(3);
    // Starts with a value other than the expected one, so Faulted can only have come from the
    // callback.
    FirebaseStatus reported = FirebaseStatus::Getting;
    engine::LogCapture log;
    // The refusal is reported inside Start, before a frame has run, and no request goes out to the
    // service. The 12 is the cache time in hours, the 2.5 the time-out.
    Start(FirebaseManager::DoFetchRemoteData([&reported](FirebaseStatus s) { reported = s; }, 12, 2.5f));
    EXPECT_EQ(reported, FirebaseStatus::Faulted);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Firebase NULL"));
    EXPECT_TRUE(Records(engine::sdk::Channel::Analytics, "RemoteConfig.FetchAsync").empty());
}

TEST_F(RemoteConfigTest, AFetchWithinTwelveHoursIsServedFromTheCacheUnlessDebugModeIsOn) {
    StartUp();
    // A fetch has to begin from Completed, and the one before it has moved the status on, so it is
    // set back before each further Get.
    FirebaseManager::RemoteStatus = FirebaseStatus::Completed;
    Start(FirebaseRemote::Get());
    Run(1);
    Base::DebugMode::SetIsOn(true);
    FirebaseManager::RemoteStatus = FirebaseStatus::Completed;
    Start(FirebaseRemote::Get());
    Run(1);
    const auto fetches = Records(engine::sdk::Channel::Analytics, "RemoteConfig.FetchAsync");
    // FetchAsync is called all three times, also when the cache is still fresh. The helper only
    // passes the allowed age, 12 * 3600 = 43200 seconds or 0 in debug mode, and leaves the choice
    // to the service.
    ASSERT_EQ(fetches.size(), 3u);
    EXPECT_EQ(fetches[0]["cache_expiration_seconds"], 12 * 3600);
    EXPECT_EQ(fetches[2]["cache_expiration_seconds"], 0);
}

TEST_F(RemoteConfigTest, TheTypedReadsWarnForAKeyTheServiceDoesNotKnow) {
    engine::LogCapture log;
    // No start-up has run, so the service knows no keys at all, and the caller's fallback of 7
    // comes back with a warning.
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("noSuchKey", 7), 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "-------> Firebase Remote: noSuchKey NOT FOUND"));
    UseProfile(R"({"remote_config": {"values": {"ratio": "abc", "name": "x", "flag": "yes"}}})");
    StartUp();
    // The fallback covers only an unknown key. "ratio" is known but holds "abc", so the result is
    // 0 and not 3, and a caller that needs a usable number has to check the text itself.
    EXPECT_FLOAT_EQ(FirebaseManager::RemoteGetValueFloat("ratio", 3), 0) << "no number: the service's own reading";
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("name", ""), "x");
    EXPECT_TRUE(FirebaseManager::RemoteGetValueBoolean("flag", false));
}

}  // namespace
}  // namespace services_test
