// Attribution: the start-up step that starts the service with the developer key of the settings,
// the conversion answers that start the ad-revenue module once, and the key kept out of every log
// line and record.
#include "services/attribution/att_helper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/core/quav_helper.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/sdk/appsflyer.h"
#include "tests/services/services_world.h"

namespace services_test {
namespace {

namespace appsflyer = engine::sdk::appsflyer;
// The last checks of the masking test search for this exact text in log lines and records, so it
// has to be a string that would not turn up there by chance.
constexpr const char* kKey = "k3yK3yk3yK3yk3yK3yk3yK";

class AttributionTest : public ServicesWorld {
protected:
    // Both components sit on the one "ATT" object, so destroying helper's object takes the
    // ATTHelper along with it, and helper must not be used after that.
    AttributionTest() {
        engine::GameObject* object = engine::GameObject::Create("ATT");
        helper = object->AddComponent<Base::AppsFlyerHelper>();
        helper->appID = "id1234";
        object->AddComponent<Base::ATTHelper>();
    }
    // The raw strings close around the key to give {"attribution": {"dev_key": "k3y..."}}. The key
    // goes in unescaped, so it must hold no quote or backslash.
    void WithKey() { UseProfile(std::string(R"({"attribution": {"dev_key": ")") + kKey + R"("}})"); }
    std::vector<Json> Attribution(std::string_view call) { return Records(engine::sdk::Channel::Attribution, call); }

    Base::AppsFlyerHelper* helper = nullptr;
};

TEST_F(AttributionTest, TheStepStartsTheServiceWithTheSettingsAndTheRevenueModuleOnTheFirstAnswer) {
    WithKey();
    Frames(1);
    // The authorisation request comes from the object's first frame, before the step below has
    // been started. ASSERT is used because the next line indexes the first record.
    ASSERT_EQ(Attribution("waitForATTUserAuthorizationWithTimeoutInterval").size(), 1u) << "on the first frame";
    EXPECT_EQ(Attribution("waitForATTUserAuthorizationWithTimeoutInterval")[0]["timeout"], 60);
    // Taken before Start so that the whole wait of the step is measured. Time moves on by whole
    // frames, so the wait may overshoot 0.2 and only a lower bound is checked.
    const float started = engine::Time::time();
    engine::RoutineHandle step = Start(Base::ATTHelper::DOCheckATT());
    while (step.IsRunning()) Frames(1);
    EXPECT_GE(engine::Time::time() - started, 0.2f);
    const std::vector<Json> init = Attribution("initSDK");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["app_id"], "id1234");
    // The record tells only whether a key was set, which lets the test check it without the key
    // being written out.
    EXPECT_TRUE(init[0]["dev_key_set"]);
    EXPECT_TRUE(init[0]["listener"]);
    EXPECT_EQ(Attribution("startSDK").size(), 1u);

    // Opened after the service has started and before the conversion answer comes in, which
    // happens during the Run below.
    engine::LogCapture log;
    Run(1);
    EXPECT_TRUE(helper->isAppsFlyerAdRevenueStarted);
    EXPECT_TRUE(log.Contains("[AppsFlyer] AppsFlyerAdRevenue Start"));
    EXPECT_EQ(Attribution("AdRevenue.start").size(), 1u);
    // A second answer, here a failure after the first one has already set the flag, must leave the
    // count of starts at one.
    helper->onConversionDataFail("late");
    EXPECT_EQ(Attribution("AdRevenue.start").size(), 1u) << "started once";
}

TEST_F(AttributionTest, EventsAndRevenueAreRecordedWithTheKeyMasked) {
    WithKey();
    helper->isDebug = true;
    // Opened before StartSDK so that the lines written while starting are part of the key search
    // at the end.
    engine::LogCapture log;
    helper->StartSDK();
    EXPECT_TRUE(log.Contains("[AppsFlyer] StartSDK AppleAppId: id1234"));
    Run(1);
    InitialisedFront();
    QuavGame::Ultilities::QuavHelper::LogFB("UnlockCar_Falcon", "TypeUnlock", "Money");
    // The key stands inside a longer value here and is the whole value in the revenue call below,
    // so masking has to replace a part of a text: "x" plus the key becomes "x<developer key>".
    appsflyer::AppsFlyer::sendEvent("af_inters_displayed", {{"placement", std::string("x") + kKey}});
    appsflyer::AdRevenue::logAdRevenue("googleadmob", appsflyer::MediationNetwork::GoogleAdMob, 0.001, "USD",
                                       {{"ad_unit", kKey}, {"country", "US"}});
    const std::vector<Json> events = Attribution("sendEvent");
    // LogFB reaches the attribution service too, so its event is the first record and the direct
    // sendEvent the second.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "UnlockCar_Falcon");
    EXPECT_EQ(events[0]["values"]["TypeUnlock"], "Money");
    EXPECT_TRUE(events[0]["started"]);
    EXPECT_EQ(events[1]["values"]["placement"], "x<developer key>");
    const std::vector<Json> revenue = Attribution("AdRevenue.logAdRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["extra"]["ad_unit"], "<developer key>");
    EXPECT_TRUE(revenue[0]["started"]);
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    // No call name is given, so the search is not tied to one call, and dumping the record covers
    // names and nested values as well as the fields checked above.
    for (const Json& record : runtime().recorder().Records(engine::sdk::Channel::Attribution))
        EXPECT_EQ(record.dump().find(kKey), std::string::npos) << record.dump();
}

TEST_F(AttributionTest, WithoutAKeyTheServiceIsNotStarted) {
    // A key in the environment of the machine running the tests would be picked up when the
    // profile has none, and the service would then start.
    ASSERT_EQ(std::getenv(Base::AppsFlyerHelper::kDevKeyVariable), nullptr);
    engine::LogCapture log;
    Start(Base::ATTHelper::DOCheckATT());
    Run(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[AppsFlyer] no developer key"));
    EXPECT_TRUE(Attribution("initSDK").empty());
    EXPECT_TRUE(Attribution("startSDK").empty());
}

TEST_F(AttributionTest, TheEnvironmentGivesTheKeyWhenTheProfileHasNone) {
    ::setenv(Base::AppsFlyerHelper::kDevKeyVariable, kKey, 1);
    // The key is read from the environment within this call, so the variable can go straight
    // afterwards. It is removed before the ASSERT, which could leave the test early and let the
    // key leak into the precondition of the test above.
    helper->StartSDK();
    ::unsetenv(Base::AppsFlyerHelper::kDevKeyVariable);
    ASSERT_EQ(Attribution("initSDK").size(), 1u);
    EXPECT_TRUE(Attribution("initSDK")[0]["dev_key_set"]);
}

TEST_F(AttributionTest, WithoutConversionDataNoListenerIsRegisteredAndRevenueNeverStarts) {
    WithKey();
    // Must be set before StartSDK, which decides there whether a listener is registered. Without a
    // listener no answer arrives, and it is the answer that starts the revenue module.
    helper->getConversionData = false;
    helper->StartSDK();
    Run(2);
    EXPECT_FALSE(Attribution("initSDK")[0]["listener"]);
    EXPECT_FALSE(helper->isAppsFlyerAdRevenueStarted);
    EXPECT_TRUE(Attribution("AdRevenue.start").empty());
}

TEST_F(AttributionTest, AnAnswerAfterTheComponentIsGoneReachesNothing) {
    WithKey();
    helper->StartSDK();
    // Destroyed between the start and the answer. The Run that follows is longer than the one
    // second in which the first test gets its answer, so the empty result is not just a matter of
    // looking too early.
    engine::DestroyImmediate(&helper->gameObject());
    Run(2);
    EXPECT_TRUE(Attribution("AdRevenue.start").empty());
}

TEST_F(AttributionTest, WithoutTheAttributionComponentTheStepOnlyWaits) {
    engine::DestroyImmediate(&helper->gameObject());
    // With a key in the settings, the missing start can only come from the missing component. The
    // step is a static routine, so it still runs and keeps its wait of 0.2.
    WithKey();
    const float started = engine::Time::time();
    engine::RoutineHandle step = Start(Base::ATTHelper::DOCheckATT());
    while (step.IsRunning()) Frames(1);
    EXPECT_GE(engine::Time::time() - started, 0.2f);
    EXPECT_TRUE(Attribution("startSDK").empty());
}

}  // namespace
}  // namespace services_test
