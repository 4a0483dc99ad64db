// The analytics front: name and parameter rules, the guard that drops calls before analytics are
// up, debug mode's silence, the start-up check and its time-outs, and the foundation's link to it.
#include "services/firebase/firebase_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/quav_helper.h"
#include "platform/core/log.h"
#include "services/debug/debug_mode.h"
#include "services/firebase/event_names.h"
#include "tests/services/services_world.h"

namespace services_test {
namespace {

using Base::FirebaseManager;
using Base::FirebaseStatus;
using ::testing::ElementsAre;

using FirebaseManagerTest = ServicesWorld;

// A plain TEST, since both functions turn text into text and need no services world around them.
TEST(EventNames, NamesAndTextValuesFollowTheServiceRules) {
    // An empty value means that only the event name is checked for that row.
    struct Case {
        std::string in, name, value;
    };
    // Names turn dots into underscores, go to lower case, have the Turkish dotless i folded to i
    // and are cut to 32 characters. Text values keep their dots and get an underscore before a
    // capital inside a word, so "Car9X" gives "car9_x" and "ABC" gives "a_b_c", but none at the
    // start or after a dot. A text that already holds an underscore keeps its capitals and is only
    // folded: "x_Kırmızı" gives "x_Kirmizi".
    const Case cases[] = {
        {"Level.Win.Megaramp", "level_win_megaramp", "level.win.megaramp"},
        {"NotRequired", "notrequired", "not_required"},
        {"Wifi", "wifi", "wifi"},
        {"ABC", "abc", "a_b_c"},
        {"ad_Inter_ShowSuccess", "ad_inter_showsuccess", "ad_Inter_ShowSuccess"},
        {"Car9X", "car9x", "car9_x"},
        {"K\xC4\xB1rm\xC4\xB1z\xC4\xB1", "kirmizi", "kirmizi"},
        {"x_Kırmızı", "x_kirmizi", "x_Kirmizi"},
        {std::string(40, 'A'), std::string(32, 'a'), ""},
        {std::string(31, 'b') + "C", std::string(31, 'b') + "c", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base::NormaliseEventName(c.in), c.name) << c.in;
        if (!c.value.empty()) EXPECT_EQ(Base::NormaliseTextValue(c.in), c.value) << c.in;
    }
    // The dotless i takes two bytes in UTF-8. After 31 letters it is character 32 and must survive
    // as "i", while a cut at 32 bytes would split it in half.
    EXPECT_EQ(Base::NormaliseEventName(std::string(31, 'a') + "\xC4\xB1" + "zz"), std::string(31, 'a') + "i")
        << "the cut counts characters, not bytes";
}

TEST_F(FirebaseManagerTest, ParametersGoOutByTheirTypeInTheGivenOrder) {
    InitialisedFront();
    // Each type has its own way out. A std::string is normalised, so "NotRequired" becomes
    // "not_required", but a ValueText passes unchanged. A bool goes out as the text "True", a
    // monostate is left out altogether, and 5,000,000,000 needs the 64-bit path because it does
    // not fit in 32 bits. Parameter names are lowered too.
    FirebaseManager::LogEvent("Ump.Status",
                              {{"Internet", std::string("Wifi")},
                               {"status", std::string("NotRequired")},
                               {"count", int32_t{3}},
                               {"big", int64_t{5'000'000'000}},
                               {"ratio", 0.5f},
                               {"ok", true},
                               {"kind", Base::ValueText{"RewardInter"}},
                               {"gone", std::monostate{}}});
    const std::vector<Json> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "ump_status");
    // Comparing the dumped text checks order and type together: 3 and "3" would differ, and so
    // would two swapped parameters.
    EXPECT_EQ(events[0]["params"].dump(),
              R"({"internet":"wifi","status":"not_required","count":3,"big":5000000000,"ratio":0.5,"ok":"True","kind":"RewardInter"})");
    EXPECT_TRUE(events[0]["collected"]);
}

TEST_F(FirebaseManagerTest, BeforeAnalyticsAreUpEveryCallIsDroppedWithAWarning) {
    // The manager exists, but no start-up check has run, so the analytics status is still
    // Initialing.
    MakeFrontObject();
    engine::LogCapture log;
    FirebaseManager::LogEvent("screen_dock");
    FirebaseManager::SetUser("is_new", "True");
    FirebaseManager::LogLevelUp(2, "", "default", "default");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Firebase AnalyticStatus: Initialing screen_dock"));
    // One warning for each of the three calls, so user properties and the standard level event
    // pass the same guard as LogEvent.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(Records(engine::sdk::Channel::Analytics, "LogEvent").empty());
    EXPECT_TRUE(Records(engine::sdk::Channel::Analytics, "SetUserProperty").empty());

    // The other half of the guard: the status is static and can say Initialized while no manager
    // is left, so the instance has to be checked as well.
    engine::DestroyImmediate(&FirebaseManager::instance->gameObject());
    // Cleared so that the count of two below covers only the direct call and the one through
    // QuavHelper.
    log.Clear();
    FirebaseManager::AnalyticStatus = FirebaseStatus::Initialized;
    FirebaseManager::LogEvent("screen_dock");
    QuavGame::Ultilities::QuavHelper::LogEvent("screen_dock");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Firebase NULL"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(FirebaseManagerTest, AnEmptyNameIsRefused) {
    // Analytics are up first, so the refusal can come only from the empty name and not from the
    // status guard.
    InitialisedFront();
    engine::LogCapture log;
    FirebaseManager::LogEvent("");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Firebase eventName IsNullOrEmpty"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(FirebaseManagerTest, DebugModeSilencesEventsButNotUserPropertiesOrTheStandardEvents) {
    InitialisedFront();
    Base::DebugMode::SetIsOn(true);
    engine::LogCapture log;
    FirebaseManager::LogEvent("screen_dock");
    // LogEvent leaves no log line in debug mode either, so a missing line there does not mean that
    // the call was never made.
    EXPECT_FALSE(log.Contains("screen_dock"));
    FirebaseManager::SetUser("is_new", "True");
    FirebaseManager::LogEarnVirtualCurrency(10, "money");
    // This route passes debug mode and skips the name rules of LogEvent, as the capital L kept in
    // the recorded name shows.
    QuavGame::Ultilities::QuavHelper::LogFB("Level_win_climb", "Level", "2");
    EXPECT_THAT(EventNames(), ElementsAre("earn_virtual_currency", "Level_win_climb"));
    EXPECT_EQ(Records(engine::sdk::Channel::Analytics, "SetUserProperty").size(), 1u);
}

TEST_F(FirebaseManagerTest, ASecondManagerRemovesItselfAndTheFirstStaysLinked) {
    FirebaseManager* first = MakeFrontObject();
    FirebaseManager* second = MakeFrontObject();
    // The second object destroys itself during the next frame, so it is held by a Ref, which then
    // tests false; a plain pointer would be left dangling.
    engine::Ref<engine::GameObject> secondObject = &second->gameObject();
    Frames(1);
    EXPECT_EQ(FirebaseManager::instance.get(), first);
    // The foundation's link has to stay on the first manager as well: the second must neither take
    // it over nor clear it on its way out.
    EXPECT_EQ(Base::AnalyticsFrontLink::Get(), first);
    EXPECT_FALSE(secondObject);
}

class StartUpCheck : public ServicesWorld {
protected:
    // One number and one text, to show that values are handed over as text: 120 arrives as "120".
    Base::RemoteDefaults Defaults() { return {{"bundleVersion", 120}, {"use_inter", "true"}}; }
};

TEST_F(StartUpCheck, APassingCheckSwitchesAnalyticsOnAndHandsTheDefaultsOver) {
    MakeFrontObject();
    engine::LogCapture log;
    // Start runs the routine up to its first wait, so the status already reads Checking before a
    // frame has passed.
    engine::RoutineHandle check = Start(FirebaseManager::DoCheckStatus(Defaults(), 2.5f));
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Checking);
    Run(1);
    EXPECT_FALSE(check.IsRunning());
    // Three separate states move here: the dependency check, analytics, and remote configuration,
    // which reaches Completed once the defaults are set.
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Available);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
    EXPECT_TRUE(log.Contains("Firebase CheckDependencies: Available"));
    EXPECT_TRUE(log.Contains("Firebase RemoteConfig SetDefaultsAsync Completed"));
    const auto defaults = Records(engine::sdk::Channel::Analytics, "RemoteConfig.SetDefaultsAsync");
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0]["defaults"]["bundleVersion"], "120");
}

TEST_F(StartUpCheck, ASlowCheckTimesOutAndAnalyticsStayOffEvenWhenItPassesLater) {
    // The answer takes 4 and the routine waits only 2.5. The runs stop at 2.4, just before the
    // limit, at 2.6, just after it, and at 4.6, when the late answer is in.
    UseProfile(R"({"firebase": {"check_latency": 4}})");
    MakeFrontObject();
    engine::RoutineHandle check = Start(FirebaseManager::DoCheckStatus(Defaults(), 2.5f));
    Run(2.4f);
    EXPECT_TRUE(check.IsRunning());
    Run(0.2f);
    EXPECT_FALSE(check.IsRunning());
    Run(2);
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Available) << "the late answer is published";
    // Only the routine switches analytics on, and it has already ended. Code that wants to log
    // must therefore look at AnalyticStatus, since Status() can say Available while events are
    // still dropped.
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialing);
    engine::LogCapture log;
    FirebaseManager::LogEvent("Home_Screen");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Firebase AnalyticStatus: Initialing Home_Screen"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(StartUpCheck, AFailedCheckLeavesTheStatusCheckingAndLogsTheResult) {
    UseProfile(R"({"firebase": {"dependency": "UnavailableMissing"}})");
    MakeFrontObject();
    engine::LogCapture log;
    Start(FirebaseManager::DoCheckStatus(Defaults(), 2.5f));
    Run(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Firebase CheckDependencies: UnavailableMissing"));
    // The failure goes to the log and not into the status, so Checking does not prove that a check
    // is still under way.
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Checking);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialing);
}

TEST_F(StartUpCheck, WithoutDefaultsTheCheckEndsAfterAnalytics) {
    MakeFrontObject();
    // With no defaults to hand over the routine ends early, and the remote status never gets as
    // far as Completed.
    Start(FirebaseManager::DoCheckStatus({}, 2.5f));
    Run(1);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialing);
    EXPECT_TRUE(Records(engine::sdk::Channel::Analytics, "RemoteConfig.SetDefaultsAsync").empty());
}

TEST_F(StartUpCheck, SlowDefaultsLeaveTheRemoteStatusInitialing) {
    UseProfile(R"({"firebase": {"defaults_latency": 5}})");
    MakeFrontObject();
    engine::RoutineHandle check = Start(FirebaseManager::DoCheckStatus(Defaults(), 2.5f));
    // Long enough for the check and the 2.5 limit on the defaults, but short of the 5 the defaults
    // need. The routine must give up and not wait for them.
    Run(3);
    EXPECT_FALSE(check.IsRunning());
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialing);
}

TEST_F(StartUpCheck, WithoutAManagerTheCheckEndsAtOnce) {
    engine::LogCapture log;
    engine::RoutineHandle check = Start(FirebaseManager::DoCheckStatus(Defaults(), 2.5f));
    // Checked without running a frame: the routine has to finish inside Start when there is no
    // manager.
    EXPECT_FALSE(check.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Firebase NULL"));
}

TEST_F(StartUpCheck, TheAnswersAfterTheManagerIsGoneChangeNothing) {
    FirebaseManager* front = MakeFrontObject();
    Start(FirebaseManager::DoCheckStatus(Defaults(), 2.5f));
    // The request is out and its answer is still to come. Run(3) lets that answer arrive with no
    // manager to receive it.
    engine::DestroyImmediate(&front->gameObject());
    Run(3);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialing);
    // Status() reports Faulted when no manager exists, while the static AnalyticStatus simply
    // keeps its last value.
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Faulted);
}

}  // namespace
}  // namespace services_test
