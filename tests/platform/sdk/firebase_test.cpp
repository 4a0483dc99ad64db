#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/sdk/firebase_analytics.h"
#include "platform/sdk/firebase_app.h"
#include "platform/sdk/firebase_remote_config.h"
#include "tests/platform/sdk/sdk_world.h"

using namespace engine;
using namespace engine::sdk;
using namespace engine::sdk::firebase;
using namespace std::chrono_literals;

namespace {

class Owner : public Behaviour {};

class Firebase : public sdk_test::SdkWorld {};

TEST_F(Firebase, TheDependencyCheckCompletesOnAWorkerThreadWithTheProfilesStatus) {
    std::atomic<int> status{-1};
    std::atomic<bool> on_worker{false};
    auto task = App::CheckAndFixDependenciesAsync();
    task.ContinueWith([&](Task<DependencyStatus> t) {
        status = static_cast<int>(t.GetResult());
        on_worker = !OnMainThread();
    });
    EXPECT_FALSE(task.IsCompleted());
    Run(0.2f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(status, static_cast<int>(DependencyStatus::Available));
    EXPECT_TRUE(on_worker);

    UseProfile(R"({"firebase": {"dependency": "UnavailableUpdaterequired", "check_latency": 3}})");
    auto slow = App::CheckAndFixDependenciesAsync();
    Run(2.5f);
    EXPECT_FALSE(slow.IsCompleted());  // a game waiting 2.5 s gives up here
    Run(0.6f);
    EXPECT_EQ(slow.GetResult(), DependencyStatus::UnavailableUpdaterequired);
}

TEST_F(Firebase, ContinuationsRunOnTheirThreadAlsoWhenTheTaskHadAlreadyEnded) {
    auto task = RemoteConfig::SetDefaultsAsync({{"k", 1}});
    Run(0.2f);
    ASSERT_TRUE(task.IsCompleted());
    std::atomic<int> main_calls{0}, worker_calls{0};
    task.ContinueWithOnMainThread([&](Task<>) { (OnMainThread() ? main_calls : worker_calls)++; });
    task.ContinueWith([&](Task<>) { (OnMainThread() ? main_calls : worker_calls)++; });
    EXPECT_EQ(main_calls + worker_calls, 0);  // never synchronously
    Frames(1);
    EXPECT_EQ(main_calls, 1);
    EXPECT_EQ(worker_calls, 1);
}

TEST_F(Firebase, AContinuationWhoseOwnerIsGoneDoesNothing) {
    auto* go = GameObject::Create("firebase");
    auto* owner = go->AddComponent<Owner>();
    std::atomic<int> calls{0};
    auto task = App::CheckAndFixDependenciesAsync();
    task.ContinueWith(Owned(*owner, [&](Task<DependencyStatus>) { ++calls; }));
    task.ContinueWithOnMainThread(Owned(*owner, [&](Task<DependencyStatus>) { ++calls; }));
    Destroy(go);
    Run(0.5f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(calls, 0);
}

TEST_F(Firebase, AnalyticsRecordsEventsWithTypedParametersAndUserProperties) {
    Analytics::LogEvent("screen_home");
    Analytics::LogEvent("level_win", {{"internet", "wifi"}, {"count", 3}, {"big", int64_t{1} << 40}, {"ratio", 0.25f}});
    Analytics::LogEvent(Analytics::EventLevelUp, {{Analytics::ParameterLevel, 4},
                                                  {Analytics::ParameterLevelName, "Level_4"},
                                                  {Analytics::ParameterContent, "MegaStunt"},
                                                  {Analytics::ParameterCharacter, "masarati"}});
    Analytics::SetUserProperty("is_vip", "False");
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::LogEvent("dropped", Parameter("a", "b"));

    const auto events = Records(Channel::Analytics, "LogEvent");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_FALSE(events[0].contains("params"));
    const auto& params = events[1]["params"];
    EXPECT_EQ(params["internet"], "wifi");
    EXPECT_TRUE(params["count"].is_number_integer());
    EXPECT_EQ(params["count"], 3);
    EXPECT_EQ(params["big"], int64_t{1} << 40);
    EXPECT_TRUE(params["ratio"].is_number_float());
    EXPECT_EQ(params["ratio"], 0.25);
    EXPECT_EQ(params.begin().key(), "internet");  // in the order sent
    EXPECT_EQ(events[2]["name"], "level_up");
    EXPECT_EQ(events[2]["params"]["level_name"], "Level_4");
    EXPECT_EQ(events[1]["collected"], true);
    EXPECT_EQ(events[3]["collected"], false);
    const auto properties = Records(Channel::Analytics, "SetUserProperty");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["name"], "is_vip");
    EXPECT_EQ(properties[0]["value"], "False");
    EXPECT_EQ(Records(Channel::Analytics, "SetAnalyticsCollectionEnabled")[0]["enabled"], false);
}

TEST_F(Firebase, AnalyticsMayBeCalledFromAWorkerThread) {
    runtime().dispatcher().Answer(0, Delivery::WorkerThread, Callback<>([] { Analytics::LogEvent("ump_check"); }), {});
    Frames(1);
    EXPECT_EQ(Records(Channel::Analytics, "LogEvent").size(), 1u);
}

TEST_F(Firebase, DefaultsThenAFetchAndActivationGiveTheRemoteValues) {
    UseProfile(R"({"remote_config": {"values": {"rewardByAd": 800, "use_inter": "false"}}})");
    bool defaults_on_main = false;
    RemoteConfig::SetDefaultsAsync(
        {{"rewardByAd", 500}, {"timeToShowPopup", 60.0f}, {"inAppUpdate", true}, {"use_inter", "true"}})
        .ContinueWithOnMainThread([&](Task<>) { defaults_on_main = OnMainThread(); });
    Run(0.1f);
    EXPECT_TRUE(defaults_on_main);
    EXPECT_EQ(RemoteConfig::GetValue("rewardByAd").LongValue(), 500);
    EXPECT_EQ(RemoteConfig::GetValue("rewardByAd").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(RemoteConfig::GetValue("timeToShowPopup").StringValue(), "60");
    EXPECT_EQ(RemoteConfig::GetValue("unknown").Source(), ValueSource::StaticValue);
    EXPECT_EQ(RemoteConfig::Info().last_fetch_status, LastFetchStatus::Pending);

    auto fetch = RemoteConfig::FetchAsync(12h);
    Run(0.1f);
    EXPECT_FALSE(fetch.IsCompleted());
    Run(0.15f);
    EXPECT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(RemoteConfig::Info().last_fetch_status, LastFetchStatus::Success);
    EXPECT_GT(RemoteConfig::Info().fetch_time, 0u);
    EXPECT_EQ(RemoteConfig::GetValue("rewardByAd").LongValue(), 500);  // fetched, not active yet

    auto activate = RemoteConfig::ActivateAsync();
    Run(0.1f);
    EXPECT_TRUE(activate.GetResult());
    EXPECT_EQ(RemoteConfig::GetValue("rewardByAd").LongValue(), 800);
    EXPECT_EQ(RemoteConfig::GetValue("rewardByAd").Source(), ValueSource::RemoteValue);
    EXPECT_FALSE(RemoteConfig::GetValue("use_inter").BooleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("timeToShowPopup").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(RemoteConfig::Keys(),
              (std::vector<std::string>{"inAppUpdate", "rewardByAd", "timeToShowPopup", "use_inter"}));

    auto again = RemoteConfig::ActivateAsync();
    Run(0.1f);
    EXPECT_FALSE(again.GetResult());  // nothing new to activate

    const auto fetches = Records(Channel::Analytics, "RemoteConfig.FetchAsync");
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0]["cache_expiration_seconds"], 12 * 3600);
    EXPECT_EQ(Records(Channel::Analytics, "RemoteConfig.SetDefaultsAsync")[0]["defaults"]["inAppUpdate"], "true");
}

TEST_F(Firebase, TheFetchCacheIsKeptAcrossRunsAndExpiresInRealTime) {
    UseProfile(R"({"remote_config": {"values": {"v": "first"}}})");
    RemoteConfig::FetchAsync(12h);
    Run(0.5f);
    RemoteConfig::ActivateAsync();
    Run(0.2f);
    ASSERT_EQ(RemoteConfig::GetValue("v").StringValue(), "first");
    const uint64_t first_fetch = RemoteConfig::Info().fetch_time;

    Engine next_run;  // same data folder: the active values and the cache are still there
    EXPECT_EQ(RemoteConfig::GetValue("v").StringValue(), "first");
    UseProfile(R"({"remote_config": {"values": {"v": "second"}, "fetch_latency": 0.2}})");
    auto cached = RemoteConfig::FetchAsync(12h);
    next_run.RunFrames(2);
    EXPECT_TRUE(cached.IsCompletedSuccessfully());  // served from the cache at once
    EXPECT_EQ(RemoteConfig::Info().fetch_time, first_fetch);
    RemoteConfig::ActivateAsync();
    next_run.RunFor(0.2f);
    EXPECT_EQ(RemoteConfig::GetValue("v").StringValue(), "first");

    next_run.Tick(13 * 3600);  // thirteen hours later
    RemoteConfig::FetchAsync(12h);
    next_run.RunFor(0.3f);
    RemoteConfig::ActivateAsync();
    next_run.RunFor(0.2f);
    EXPECT_EQ(RemoteConfig::GetValue("v").StringValue(), "second");
    EXPECT_GT(RemoteConfig::Info().fetch_time, first_fetch);
}

TEST_F(Firebase, AZeroCacheAgeAlwaysFetches) {
    UseProfile(R"({"remote_config": {"values": {"v": "first"}}})");
    RemoteConfig::FetchAsync(12h);
    Run(0.5f);
    UseProfile(R"({"remote_config": {"values": {"v": "second"}}})");
    RemoteConfig::FetchAsync(0s);
    Run(0.5f);
    RemoteConfig::ActivateAsync();
    Run(0.2f);
    EXPECT_EQ(RemoteConfig::GetValue("v").StringValue(), "second");
}

TEST_F(Firebase, FailedFetchesFaultTheTaskAndSayWhyInTheFetchInformation) {
    struct Case {
        const char* profile;
        FetchFailureReason reason;
    };
    for (const Case& c :
         {Case{R"({"remote_config": {"fetch": "error"}})", FetchFailureReason::Error},
          Case{R"({"remote_config": {"fetch": "throttled", "throttle_seconds": 60}})", FetchFailureReason::Throttled},
          Case{R"({"network": "none"})", FetchFailureReason::Error}}) {
        UseProfile(c.profile);
        auto fetch = RemoteConfig::FetchAsync(0s);
        Run(0.5f);
        EXPECT_TRUE(fetch.IsFaulted()) << c.profile;
        ASSERT_EQ(fetch.Exceptions().size(), 1u);
        const ConfigInfo info = RemoteConfig::Info();
        EXPECT_EQ(info.last_fetch_status, LastFetchStatus::Failure) << c.profile;
        EXPECT_EQ(info.last_fetch_failure_reason, c.reason) << c.profile;
    }
    // Still throttled: the next fetch fails at once, whatever the profile says.
    UseProfile("{}");
    auto throttled = RemoteConfig::FetchAsync(0s);
    Frames(1);
    EXPECT_TRUE(throttled.IsFaulted());
    EXPECT_EQ(RemoteConfig::Info().last_fetch_failure_reason, FetchFailureReason::Throttled);
    Run(61);
    auto later = RemoteConfig::FetchAsync(0s);
    Run(0.5f);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
}

TEST_F(Firebase, ACorruptCacheIsSetAsideAndTheServiceStartsFresh) {
    std::ofstream(dataDir() / "remote_config.json") << R"({"fetch_time": "yesterday"})";
    LogCapture log;
    EXPECT_EQ(RemoteConfig::Info().fetch_time, 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "remote_config.json"));
}

TEST(ConfigValue, ReadingsFollowTheServicesConversionRules) {
    struct Case {
        const char* text;
        bool boolean;
        int64_t whole;
        double number;
    };
    const Case cases[] = {
        {"true", true, 0, 0},     {"1", true, 1, 1},     {"ON", true, 0, 0},       {"no", false, 0, 0},
        {"800", false, 800, 800}, {"-3", false, -3, -3}, {"1e2", false, 100, 100}, {"0.05", false, 0, 0.05},
        {"8.6", false, 8, 8.6},   {"abc", false, 0, 0},  {"", false, 0, 0},        {" 42 ", false, 42, 42},
    };
    for (const Case& c : cases) {
        const ConfigValue value(c.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.BooleanValue(), c.boolean) << c.text;
        EXPECT_EQ(value.LongValue(), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number) << c.text;
    }
}

TEST(DefaultValue, ValuesAreHandedOverAsTheirShortestText) {
    EXPECT_EQ(DefaultValue(true).text(), "true");
    EXPECT_EQ(DefaultValue(999999999).text(), "999999999");
    EXPECT_EQ(DefaultValue(8.6f).text(), "8.6");
    EXPECT_EQ(DefaultValue(0.05f).text(), "0.05");
    EXPECT_EQ(DefaultValue("masarati").text(), "masarati");
}

}  // namespace
