/*
 * Drives the AppsFlyer layer inside a test engine and checks what a game would see of it. A
 * typical test initialises the service with a listener, starts it and lets the engine run, since
 * conversion data arrives only as engine time passes. Results are read from the probe, which notes
 * its callbacks, and from the records left on the attribution channel. Device profiles, set before
 * the init, choose a failed request, the platform or the tracking delay.
 */
#include "platform/sdk/appsflyer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "tests/platform/sdk/sdk_world.h"

using namespace engine;
using namespace engine::sdk;
using namespace engine::sdk::appsflyer;

namespace {

constexpr const char* kDevKey = "Zq8fK2mW9xLp3RtY7vBn4c";  // 22 characters, as the service's keys

// The game's attribution component: a scene object that listens for conversion data.
class AttributionProbe : public Behaviour, public ConversionDataListener {
public:
    // Shared by all probes, so a test can still count calls after its probe has been destroyed,
    // without reading the dead object.
    static inline int calls_anywhere = 0;
    std::vector<std::string> heard;
    double heard_at = -1;
    bool on_main = false;
    void onConversionDataSuccess(const std::string& data) override { Note("success " + data); }
    void onConversionDataFail(const std::string& error) override { Note("fail " + error); }
    void onAppOpenAttribution(const std::string& data) override { Note("open " + data); }
    void onAppOpenAttributionFailure(const std::string& error) override { Note("open-fail " + error); }

private:
    // All four callbacks end here. The prefix each one adds (success, fail, open, open-fail) lets
    // a single comparison check both which callback ran and what it carried.
    void Note(std::string what) {
        ++calls_anywhere;
        heard.push_back(std::move(what));
        heard_at = Time::unscaledTimeAsDouble();
        on_main = main_thread == std::this_thread::get_id();
    }
    // Taken when the probe is constructed, so on_main really means the thread that created the
    // probe; create probes on the test's own thread.
    std::thread::id main_thread = std::this_thread::get_id();
};

class Attribution : public sdk_test::SdkWorld {
protected:
    AttributionProbe* probe = GameObject::Create("appsflyer")->AddComponent<AttributionProbe>();
};

TEST_F(Attribution, StartingTheServiceDeliversConversionDataOnTheMainThread) {
    AppsFlyer::initSDK(kDevKey, "id123", probe);
    Run(1);
    EXPECT_TRUE(probe->heard.empty());  // nothing before start
    const double started_at = Time::unscaledTimeAsDouble();
    AppsFlyer::startSDK();
    AppsFlyer::startSDK();  // a second start changes nothing
    Run(1);
    ASSERT_EQ(probe->heard.size(), 1u);
    EXPECT_EQ(probe->heard[0], R"(success {"af_status":"Organic","is_first_launch":true})");
    EXPECT_TRUE(probe->on_main);
    EXPECT_NEAR(probe->heard_at - started_at, 0.5, 0.05);

    const auto inits = Records(Channel::Attribution, "initSDK");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0]["app_id"], "id123");
    EXPECT_EQ(inits[0]["dev_key_set"], true);
    EXPECT_EQ(inits[0]["listener"], true);
    // Both start calls leave a record though only one answer was delivered: recording a call is
    // separate from acting on it.
    EXPECT_EQ(Records(Channel::Attribution, "startSDK").size(), 2u);
}

TEST_F(Attribution, AFailedConversionRequestReachesTheFailureCallback) {
    UseProfile(R"({"attribution": {"conversion": "failure", "conversion_error": "Request timed out"}})");
    AppsFlyer::initSDK(kDevKey, "", probe);
    AppsFlyer::startSDK();
    Run(1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"fail Request timed out"}));
}

TEST_F(Attribution, NoListenerOrAListenerThatIsGoneHearsNothing) {
    AppsFlyer::initSDK(kDevKey, "", nullptr);
    AppsFlyer::startSDK();
    Run(1);
    EXPECT_TRUE(probe->heard.empty());

    Engine next_run;
    auto* gone = GameObject::Create("appsflyer")->AddComponent<AttributionProbe>();
    AppsFlyer::initSDK(kDevKey, "", gone);
    AppsFlyer::startSDK();
    Destroy(&gone->gameObject());
    const int calls_before = AttributionProbe::calls_anywhere;
    next_run.RunFor(1);
    EXPECT_EQ(AttributionProbe::calls_anywhere, calls_before);
}

TEST_F(Attribution, AnAnswerOnItsWayKeepsToTheLifeOfTheListenerItWasStartedFor) {
    AppsFlyer::initSDK(kDevKey, "", probe);
    AppsFlyer::startSDK();
    // The listener goes between the start and the run, while its answer is still due. With the
    // half second delay checked in the first test, a live listener would be called within the one
    // second run.
    DestroyImmediate(&probe->gameObject());
    AppsFlyer::initSDK(kDevKey, "", nullptr);  // a later init must not revive the answer for the gone one
    const int calls_before = AttributionProbe::calls_anywhere;
    Run(1);
    EXPECT_EQ(AttributionProbe::calls_anywhere, calls_before);
}

// The expected time is the tracking wait plus the usual half second. With an answer after 3
// seconds, a limit of 60 gives 3 + 0.5 = 3.5, while a limit of 2 expires first and gives 2 + 0.5 =
// 2.5. Android does not wait, so 0.5 remains.
TEST_F(Attribution, OnIOSTheFirstReportWaitsForTheTrackingAnswerOrTheTimeOut) {
    struct Case {
        const char* platform;
        int wait;
        double expected;
    };
    for (const Case& c : {Case{"IPhonePlayer", 60, 3.5}, Case{"IPhonePlayer", 2, 2.5}, Case{"Android", 60, 0.5}}) {
        // A new engine for each case lets heard_at be compared with an absolute time rather than
        // with a noted start.
        Engine run;
        Runtime::Get().UseProfile(Profile(
            std::string(R"({"attribution": {"tracking_answer_after": 3}, "platform": ")") + c.platform + "\"}"));
        auto* listener = GameObject::Create("appsflyer")->AddComponent<AttributionProbe>();
        AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(c.wait);
        AppsFlyer::initSDK(kDevKey, "", listener);
        AppsFlyer::startSDK();
        // Five seconds outlasts the latest expected answer at 3.5 but stays far below the limit of
        // 60, so the first case can pass only through the tracking answer.
        run.RunFor(5);
        ASSERT_EQ(listener->heard.size(), 1u) << c.platform << " " << c.wait;
        EXPECT_NEAR(listener->heard_at, c.expected, 0.05) << c.platform << " " << c.wait;
    }
}

TEST_F(Attribution, EventsAndAdRevenueAreRecordedWithWhetherTheServiceRuns) {
    AppsFlyer::sendEvent("af_inters_ad_eligible", {{"placement", "default"}});
    AppsFlyer::initSDK(kDevKey, "", probe);
    AppsFlyer::startSDK();
    AppsFlyer::sendEvent("af_inters_displayed", {{"placement", "ad_interstitial_finishlevel"}, {"internet", "wifi"}});
    // Ad revenue has its own started state: this call comes after AppsFlyer::startSDK but before
    // AdRevenue::start, so it is recorded with started false.
    AdRevenue::logAdRevenue("googleadmob", MediationNetwork::GoogleAdMob, 0.0025, "USD",
                            {{"country", ""}, {"ad_unit", ""}, {"ad_type", ""}});
    AdRevenue::setIsDebug(true);
    AdRevenue::start();
    AdRevenue::logAdRevenue("googleadmob", MediationNetwork::GoogleAdMob, 0.01, "EUR", {});

    const auto events = Records(Channel::Attribution, "sendEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["started"], false);
    EXPECT_EQ(events[1]["name"], "af_inters_displayed");
    EXPECT_EQ(events[1]["values"]["placement"], "ad_interstitial_finishlevel");
    EXPECT_EQ(events[1]["started"], true);
    const auto revenue = Records(Channel::Attribution, "AdRevenue.logAdRevenue");
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[0]["mediation_network"], "GoogleAdMob");
    EXPECT_EQ(revenue[0]["revenue"], 0.0025);
    EXPECT_EQ(revenue[0]["started"], false);
    EXPECT_EQ(revenue[1]["currency"], "EUR");
    EXPECT_EQ(revenue[1]["started"], true);
}

TEST_F(Attribution, TheDeveloperKeyNeverReachesARecordOrALogLine) {
    LogCapture log;
    AppsFlyer::setIsDebug(true);
    AppsFlyer::initSDK(kDevKey, "id123", probe);
    AppsFlyer::startSDK();
    AppsFlyer::AFLog("StartSDK", std::string(" AppleAppId: id123 key: ") + kDevKey);
    // The key sits inside longer text in both the event name and a value, so comparing whole
    // strings with the key would miss it; it has to be replaced wherever it occurs.
    AppsFlyer::sendEvent(std::string("evt_") + kDevKey, {{"leak", std::string("x") + kDevKey + "x"}});
    Run(1);

    std::ifstream file(dataDir() / "attribution.jsonl");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An empty text would pass the search for the key without proving anything, so the content is
    // checked first.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find(kDevKey), std::string::npos);
    EXPECT_NE(text.find("<developer key>"), std::string::npos);
    for (const LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(kDevKey), std::string::npos) << line.text;
    EXPECT_TRUE(log.Contains(LogLevel::Info, "StartSDK AppleAppId: id123"));

    AppsFlyer::setIsDebug(false);
    // Drops the lines from the debug part, so the count of zero covers just the quiet call.
    log.Clear();
    AppsFlyer::AFLog("StartSDK", "quiet");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(Attribution, StartingBeforeInitialisingLeavesTheServiceOff) {
    LogCapture log;
    AppsFlyer::startSDK();
    Run(1);
    EXPECT_TRUE(probe->heard.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "startSDK called before initSDK"));
}

}  // namespace
