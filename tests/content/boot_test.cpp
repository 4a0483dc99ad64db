// The start-up splash on the real content: the steps in order with their progress on each kind of
// device and player, the opening ads (shown, not filled, timed out, left out), each step's time-out,
// the closing step once however the boot ends, and the birth-year picker's years and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/core/ads_manager.h"
#include "ads/splash/ads_splash.h"
#include "foundation/data/file_data.h"
#include "foundation/data/game_data_codec.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/sdk/device_profile.h"
#include "platform/sdk/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "services/consent/ump.h"
#include "tests/content/support/content_world.h"

namespace content_test {
namespace {

using Base::Ads::AdsSplash;
using engine::sdk::Channel;

// A player record in the data folder, as an earlier run left it.
void StorePlayer(const std::function<void(::UserData&)>& edit) {
    ::GameData stored;
    stored.gameConfig->bundleVersion = 999999999;
    edit(*stored.userData);
    // The edit runs on the record before it is saved, and the record goes under the application's
    // identifier. A case calls this before its boot starts, so the boot finds the player already
    // there.
    Base::FileData::Save(engine::Application::identifier(), stored, nullptr, false);
}

// One change of the splash's progress and the moment it was first reported. The gap between two
// entries is how long a step took.
struct Step {
    float progress;
    float at;  // game time
};

class BootTest : public ContentWorld {
protected:
    BootTest() {
        // Subscribing in the constructor puts the listener in place before a test runs its first
        // wait, so the earliest steps are recorded too. The handler captures this fixture, which
        // is why the subscription is kept as a member.
        progress_ = AdsSplash::OnProgress.Scoped([this](const std::string&, float progress) {
            // Reports that repeat the last value are dropped, so the time kept is that of the
            // first one: 0.3, 0.3, 0.95 gives two entries. Only neighbours are compared, so a
            // value that came back later would show up again and break the expected list.
            if (steps.empty() || steps.back().progress != progress) steps.push_back({progress, engine::Time::time()});
        });
    }

    // Tests call this before they run the boot. A profile that does not parse fails the test, but
    // the ASSERT leaves only this helper and the test body carries on.
    void UseProfile(std::string_view json) {
        auto profile = engine::sdk::ParseDeviceProfile(json, "test.json");
        ASSERT_TRUE(profile) << profile.error();
        engine::sdk::Runtime::Get().UseProfile(*profile);
    }

    // Looked up afresh on each call, so a splash that has gone reads as null where a kept pointer
    // would dangle.
    static AdsSplash* Splash() { return engine::FindObjectOfType<AdsSplash>(); }
    // A missing splash or an unset screen counts as not shown, so a wait for the picker to close
    // also ends when the splash itself goes.
    static bool PickerShown() {
        const AdsSplash* splash = Splash();
        return splash && splash->actionScreen && splash->actionScreen->activeInHierarchy();
    }
    // The boot to its end: the splash gone and the home screen set up.
    bool BootDone(float seconds, const std::function<void()>& each = {}) {
        // The splash being gone is not enough, since that also holds before it appears; the set-up
        // flag and the active scene rule that out. The order matters as well: Flow() is not
        // touched while a splash is found.
        return RunUntil([] { return !Splash() && Flow()->isInitGame && ActiveScene() == "Home"; }, seconds, each);
    }
    bool ToPicker() { return RunUntil(PickerShown, kBootSeconds); }

    std::vector<float> Progress() const {
        std::vector<float> values;
        for (const Step& step : steps) values.push_back(step.progress);
        return values;
    }
    // Compares floats exactly, which works because tests pass the same literals that they expect
    // in the progress list. The first match wins.
    float TimeOf(float progress) const {
        for (const Step& step : steps)
            if (step.progress == progress) return step.at;
        // A progress never reached gives -1, so callers must check for a positive time before they
        // subtract.
        return -1;
    }
    static std::vector<engine::sdk::Recorder::Json> Records(Channel channel, std::string_view call) {
        return engine::sdk::Runtime::Get().recorder().Records(channel, call);
    }
    static int Events(std::string_view name) {
        int n = 0;
        // Each comparison adds 0 or 1. A record without a name reads as an empty string and is not
        // counted.
        for (const auto& r : Records(Channel::Analytics, "LogEvent")) n += r.value("name", "") == name;
        return n;
    }
    static int Shows(std::string_view format) {
        int n = 0;
        for (const auto& r : Records(Channel::Ads, "Show")) n += r.value("format", "") == format;
        return n;
    }

    // Declared before the subscription on purpose: members are destroyed in reverse order, so the
    // handler is released before the list it writes to.
    std::vector<Step> steps;

private:
    engine::Subscription progress_;
};

// The progress of the steps every boot shares: data, tracking, analytics, remote values, the update
// check (the content's switch is on), consent.
const std::vector<float> kServices{0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f};

// The first list is taken by value, so the shared one stays as it is. Then(kServices, {0.95f})
// gives seven values, the six shared steps and then 0.95.
std::vector<float> Then(std::vector<float> first, const std::vector<float>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// One start of the game and what it must lead to. In the table, 0.85 and 0.9 appear just in the
// rows where the picker is shown, and a list ends in 1 just where an opening interstitial is; keep
// the three expectations in step when adding a row.
struct BootCase {
    const char* name;
    const char* profile;  // changes to the default device
    // May be empty. It writes stored state, a player record or a preference, after the profile is
    // set and before the boot runs.
    std::function<void()> seed;
    std::vector<float> progress;
    bool picker;
    // Used twice: as the number of interstitials shown in this boot and as the growth of the
    // stored count.
    int openingInterstitials;
};

class BootProfiles : public BootTest, public testing::WithParamInterface<BootCase> {};

TEST_P(BootProfiles, StepsInOrderWithTheirProgressAndTheOpeningAdsTheDeviceAndPlayerAllow) {
    const BootCase& c = GetParam();
    UseProfile(c.profile);
    if (c.seed) c.seed();
    // Read after the seed, because a case may seed this count itself. The row for an interstitial
    // watched earlier starts at 1, shows none and must still hold 1 at the end.
    const int watchedBefore = engine::Prefs::GetInt("isShowInterstitial");
    bool pickerSeen = false;
    float loudest = 0;
    // Nobody touches the picker here, so it has to close by its own countdown within the 60 s. The
    // picker and the volume are sampled while the boot runs, because by its end the picker is gone
    // and a passing peak in volume could no longer be seen.
    ASSERT_TRUE(BootDone(60, [&] {
        pickerSeen = pickerSeen || PickerShown();
        loudest = std::max(loudest, engine::AudioListener::volume());
    }));
    // The whole list is compared, so a step that is skipped, added or out of order fails the case.
    EXPECT_EQ(Progress(), c.progress);
    EXPECT_EQ(pickerSeen, c.picker);
    EXPECT_EQ(Events("year_confirm_show"), c.picker ? 1 : 0);
    EXPECT_EQ(Shows("interstitial"), c.openingInterstitials);
    EXPECT_EQ(engine::Prefs::GetInt("isShowInterstitial"), watchedBefore + c.openingInterstitials);
    // Whatever the way, the ads core is started once and the sound faded in to full, never beyond.
    EXPECT_EQ(Events("ad_manganger_init"), 1);
    EXPECT_TRUE(Base::Ads::AdsManager::IsInit());
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_LE(loudest, 1.0f);
    EXPECT_FALSE(AdsSplash::IsShowing);
}

// An empty set of changes, which leaves the default device as it is.
const char* const kDefault = "{}";

INSTANTIATE_TEST_SUITE_P(
    Boot, BootProfiles,
    testing::Values(
        BootCase{"AdsFill", kDefault, {}, Then(kServices, {0.4f, 0.65f, 0.85f, 0.9f, 0.95f, 1}), true, 1},
        BootCase{"NothingFills", R"({"ads": {"default_unit": {"fill": "never"}}})", {},
                 Then(kServices, {0.4f, 0.45f, 0.5f, 0.65f, 0.75f, 0.8f, 0.95f}), false, 0},
        // Each opening ad gets twice the field's 8.6 s on a first start: a 12 s load still fills...
        BootCase{"ASlowLoadWithinTheFirstStartsTimeOut", R"({"ads": {"default_unit": {"load_latency": 12}}})", {},
                 Then(kServices, {0.4f, 0.65f, 0.85f, 0.9f, 0.95f, 1}), true, 1},
        // ...but not within twice a remote 5 s; a time-out is not retried.
        BootCase{"ALoadThatTimesOut",
                 R"({"ads": {"default_unit": {"load_latency": 12}}, "remote_config": {"values": {"timeToWaitOpenAd": "5"}}})",
                 {}, Then(kServices, {0.4f, 0.65f, 0.95f}), false, 0},
        BootCase{"ConsentRefused", R"({"consent": {"region": "eea", "answer": "dismiss"}})", {},
                 Then(kServices, {0.95f}), false, 0},
        BootCase{"ConsentGiven", R"({"consent": {"region": "eea", "answer": "accept"}})", {},
                 Then(kServices, {0.4f, 0.65f, 0.85f, 0.9f, 0.95f, 1}), true, 1},
        BootCase{"Offline", R"({"network": "none"})", {}, Then(kServices, {0.95f}), false, 0},
        BootCase{"StoreReview", R"({"remote_config": {"values": {"bundleVersion": "100"}}})", {},
                 Then(kServices, {0.95f}), false, 0},
        BootCase{"Vip", kDefault, [] { StorePlayer([](::UserData& u) { u.SetisVIP(true); }); },
                 Then(kServices, {0.95f}), false, 0},
        BootCase{"RemovedAds", kDefault, [] { StorePlayer([](::UserData& u) { u.SetisRemovedAds(true); }); },
                 Then(kServices, {0.95f}), false, 0},
        BootCase{"NoUpdateCheckWithTheSwitchOff", R"({"remote_config": {"values": {"inAppUpdate": "false"}}})", {},
                 {0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.65f, 0.85f, 0.9f, 0.95f, 1}, true, 1},
        BootCase{"AForcedUpdateChecksWithTheSwitchOff",
                 R"({"remote_config": {"values": {"inAppUpdate": "false", "forceVersion": "9.0.0"}}})", {},
                 Then(kServices, {0.4f, 0.65f, 0.85f, 0.9f, 0.95f, 1}), true, 1},
        BootCase{"PickerConfirmedOnAnEarlierStart", kDefault, [] { engine::Prefs::SetInt("isShowBanner", 1); },
                 Then(kServices, {0.65f, 0.95f, 1}), false, 1},
        BootCase{"InterstitialWatchedOnAnEarlierStart", kDefault,
                 [] { engine::Prefs::SetInt("isShowInterstitial", 1); },
                 Then(kServices, {0.4f, 0.85f, 0.9f, 0.95f}), true, 0}),
    [](const testing::TestParamInfo<BootCase>& info) { return std::string(info.param.name); });

TEST_F(BootTest, TheStepsLogTheirLinesInOrderBeforeTheHomeScene) {
    // Created before the boot runs, so that the lines of the first steps are captured too.
    engine::LogCapture log;
    ASSERT_TRUE(BootDone(kBootSeconds));
    std::vector<std::string> seen;
    // Walks the log in its own order and keeps only exact matches. A step logged twice lands in
    // the list twice and fails the comparison, as does one that comes too early.
    for (const engine::LogLine& line : log.Lines())
        for (const char* step : {"Data manager initialize....", "Checking ATT...", "Firebase Manager initialize...",
                                 "Firebase manager getting remote config...", "Checking new version...",
                                 "Checking UMP...", "interAd.isCanShowAd: True"})
            if (line.text == step) seen.push_back(step);
    EXPECT_EQ(seen, (std::vector<std::string>{"Data manager initialize....", "Checking ATT...",
                                              "Firebase Manager initialize...",
                                              "Firebase manager getting remote config...", "Checking new version...",
                                              "Checking UMP...", "interAd.isCanShowAd: True"}));
}

struct SlowStep {
    const char* name;
    const char* profile;
    float from, to;  // the progress of the slow step and of the next one
    float within;    // seconds from one to the other
    // Whether the splash's own 30 s limit is what ends the step. Only the consent row expects it,
    // with 31 s allowed; the other rows must move on within 1 or 3 s and without that error.
    bool splashTimeOut;
};

class BootTimeOuts : public BootTest, public testing::WithParamInterface<SlowStep> {};

// A step whose work never answers ends by its own time-out or by the splash's, and the boot goes on.
TEST_P(BootTimeOuts, ASlowStepEndsByItsTimeOutAndTheBootGoesOnHome) {
    const SlowStep& c = GetParam();
    UseProfile(c.profile);
    engine::LogCapture log;
    // The limit is shorter than the 100 s latency in each row, so a boot that finishes in time
    // cannot have waited for the slow answer.
    ASSERT_TRUE(BootDone(90));
    // Both checks guard the subtraction below. Had neither progress been reached, both times would
    // be -1 and their difference of 0 would pass as a quick step.
    ASSERT_GT(TimeOf(c.from), 0);
    ASSERT_GT(TimeOf(c.to), TimeOf(c.from));
    EXPECT_LT(TimeOf(c.to) - TimeOf(c.from), c.within);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "timed out after 30 s --> next step"), c.splashTimeOut);
}

INSTANTIATE_TEST_SUITE_P(
    Boot, BootTimeOuts,
    testing::Values(SlowStep{"AnalyticsCheck", R"({"firebase": {"check_latency": 100}})", 0.15f, 0.2f, 3, false},
                    SlowStep{"RemoteFetch", R"({"remote_config": {"fetch_latency": 100}})", 0.2f, 0.25f, 3, false},
                    SlowStep{"ConsentAnswer", R"({"consent": {"update_latency": 100}})", 0.3f, 0.95f, 31, true},
                    SlowStep{"Attribution", R"({"attribution": {"latency": 100}})", 0.1f, 0.15f, 1, false}),
    [](const testing::TestParamInfo<SlowStep>& info) { return std::string(info.param.name); });

TEST_F(BootTest, AHomeSceneWithoutItsControllerTimesOutAndTheBootStillCloses) {
    // Registers a home scene whose loader creates nothing, so the controller that the boot waits
    // for never turns up.
    engine::SceneManager::Register("Home", 1, [](engine::Scene) {});
    engine::LogCapture log;
    // Wait for the splash to exist first; otherwise the next wait would succeed at once, before
    // the boot had begun.
    ASSERT_TRUE(RunUntil([] { return Splash() != nullptr; }, 1));
    // BootDone is no use here, as it also asks for a home screen that has been set up.
    EXPECT_TRUE(RunUntil([] { return !Splash(); }, 90));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AdsSplash: the home scene load timed out after 30 s"));
    EXPECT_EQ(Events("ad_manganger_init"), 1);
}

TEST_F(BootTest, AStepThatFailsIsLoggedAndTheBootGoesOn) {
    // The consent object has to exist before it can be removed, and it must go before the boot
    // reaches the consent step. Hence the wait ends on the first sight of it.
    ASSERT_TRUE(RunUntil([] { return Base::UMP::instance.get() != nullptr; }, 1));
    engine::Destroy(&Base::UMP::instance->gameObject());
    engine::LogCapture log;
    ASSERT_TRUE(BootDone(kBootSeconds));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "AdmobConsentController NULL"));
    EXPECT_EQ(Progress(), Then(kServices, {0.95f})) << "without an answer on consent no opening ad is asked for";
}

TEST_F(BootTest, EveryWayOutOfThePickerRunsTheClosingStepOnce) {
    ASSERT_TRUE(ToPicker());
    AdsSplash* splash = Splash();
    // The four calls follow one another with no frame between them: a year is chosen and
    // confirmed, then two more ways of ending the picker are tried on one that is already closing.
    splash->YearPrev();
    splash->YearConfirm();
    splash->CheckButton();
    splash->StopAutoClose();
    ASSERT_TRUE(BootDone(kBootSeconds));
    EXPECT_EQ(Events("ad_manganger_init"), 1);
    EXPECT_EQ(Events("year_confirm_click"), 1);
    EXPECT_EQ(Shows("interstitial"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("isShowBanner"), 1) << "the check button after the confirm did nothing";
    EXPECT_EQ(engine::Prefs::GetInt("isShowInterstitial"), 1);
}

TEST_F(BootTest, TheCountdownClosesThePickerOnItsOwnAndSaysNoYearWasChosen) {
    ASSERT_TRUE(ToPicker());
    const float shown = engine::Time::time();
    // The limit is a second longer than the expected 10 s, so a late close is reported by the
    // comparison below with its actual time.
    ASSERT_TRUE(RunUntil([] { return !PickerShown(); }, 11));
    EXPECT_NEAR(engine::Time::time() - shown, 10, 0.1);
    EXPECT_EQ(Events("year_confirm_auto_close"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("isShowBanner"), 0) << "the picker comes again on the next start";
}

TEST_F(BootTest, AChosenYearRestartsTheCountdownAtHalfAndIsNoAutoClose) {
    ASSERT_TRUE(ToPicker());
    // Uses up part of the first countdown. The 5 s are then measured from the press, which shows
    // that the countdown was restarted and did not just run on.
    Frames(60);
    Splash()->YearNext();
    const float chosen = engine::Time::time();
    ASSERT_TRUE(RunUntil([] { return !PickerShown(); }, 11));
    EXPECT_NEAR(engine::Time::time() - chosen, 5, 0.1);
    EXPECT_EQ(Events("year_confirm_auto_close"), 0);
}

TEST_F(BootTest, StoppingTheAutoCloseGivesSevenSecondsThenCloses) {
    ASSERT_TRUE(ToPicker());
    Frames(30);
    Splash()->StopAutoClose();
    // Measured from the call, not from when the picker appeared, so the frames already spent do
    // not count towards the 7 s.
    const float stopped = engine::Time::time();
    ASSERT_TRUE(RunUntil([] { return !PickerShown(); }, 8));
    EXPECT_NEAR(engine::Time::time() - stopped, 7, 0.1);
    ASSERT_TRUE(BootDone(kBootSeconds));
    EXPECT_EQ(Events("ad_manganger_init"), 1);
}

// The splash removed from outside mid-boot: its steps and handlers stop with it, and the game is not
// marked as set up by a boot that never finished.
TEST_F(BootTest, ASplashDestroyedMidBootStopsWithoutFinishingTheSetUp) {
    // Stops the boot at the consent step or later, when the service steps have been reported but
    // the closing step has not run.
    ASSERT_TRUE(RunUntil([this] { return Splash() != nullptr && !steps.empty() && steps.back().progress >= 0.3f; }, 5));
    engine::Destroy(&Splash()->gameObject());
    // Leaves plenty of time for any step or handler that outlived the splash to act and be caught
    // by the checks below.
    Run(20);
    EXPECT_FALSE(Splash());
    EXPECT_FALSE(AdsSplash::IsShowing);
    EXPECT_FALSE(Flow()->isInitGame);
    EXPECT_EQ(Events("ad_manganger_init"), 0);
}

// Starts each test with the picker open. If it does not open, the ASSERT in SetUp fails the test
// and its body is not run, so splash() is not dereferenced on null there.
class Picker : public BootTest {
protected:
    void SetUp() override { ASSERT_TRUE(ToPicker()); }
    AdsSplash& splash() { return *Splash(); }
    static int Age(int year) { return AdsSplash::CurrentYear() - year; }
};

TEST_F(Picker, StartsAtSixteenWithNothingChosen) {
    EXPECT_EQ(Age(splash().yearSelected()), 16);
    // A year is already displayed as the starting point, but an age of 0 marks that the player has
    // not picked one.
    EXPECT_EQ(splash().tempAge, 0);
    EXPECT_EQ(splash().yearSelectContent->text(), "- - - -");
    EXPECT_EQ(splash().yearPrevButtonContent->text(), std::to_string(splash().yearSelected() - 1));
    EXPECT_FALSE(splash().yearConfirmButton->gameObject().activeSelf());
}

TEST_F(Picker, TheYearButtonsStopAtTheAcceptedAgesAndARefusedYearChangesNothing) {
    // Each press goes one year later and so one year younger, until the button turns itself off at
    // the lowest accepted age.
    engine::Button& next = *splash().yearNextButton;
    while (next.interactable()) next.OnPointerClick({});
    EXPECT_EQ(Age(splash().yearSelected()), AdsSplash::kAgeMin);
    EXPECT_EQ(splash().tempAge, AdsSplash::kAgeMin);
    EXPECT_EQ(splash().yearSelectContent->text(), std::to_string(splash().yearSelected()));
    engine::LogCapture log;
    // Called directly because the button no longer takes presses. This tests the method's own
    // limit: the step to age 8 is refused and logged, and both the year and the age stay put.
    splash().YearNext();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Age Select too small 8"));
    EXPECT_EQ(Age(splash().yearSelected()), AdsSplash::kAgeMin);
    EXPECT_EQ(splash().tempAge, AdsSplash::kAgeMin) << "a refused year is not taken";

    engine::Button& prev = *splash().yearPrevButton;
    while (prev.interactable()) prev.OnPointerClick({});
    EXPECT_EQ(Age(splash().yearSelected()), AdsSplash::kAgeMax);
    splash().YearPrev();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Age Select too old 60"));
    EXPECT_EQ(splash().tempAge, AdsSplash::kAgeMax);
    // The button was turned off at the youngest age, so moving back towards older years must turn
    // it on again.
    EXPECT_TRUE(splash().yearNextButton->interactable());
}

TEST_F(Picker, AYearPressStoresNoConsentTheToggleDoes) {
    splash().yearPrevButton->OnPointerClick({});
    splash().yearNextButton->OnPointerClick({});
    EXPECT_FALSE(engine::Prefs::HasKey("consentIsOn"));
    EXPECT_FALSE(AdsSplash::consentIsOn());
    engine::Toggle& agree = *splash().igreeToogle;
    EXPECT_FALSE(agree.isOn());
    agree.OnPointerClick({});
    EXPECT_TRUE(AdsSplash::consentIsOn());
    agree.OnPointerClick({});
    // Switching off stores a 0 and does not remove the key; the default of -1 tells the two apart.
    EXPECT_EQ(engine::Prefs::GetInt("consentIsOn", -1), 0);
}

TEST_F(Picker, TheCountdownOffersTheConfirmButtonForAYoungEnoughChoiceAndItStoresTheYear) {
    for (int press = 0; press < 30; ++press) splash().YearPrev();  // 46
    // The confirm button is brought up by the running countdown, not by the press itself, so
    // frames have to pass before it is checked.
    Frames(2);
    EXPECT_TRUE(splash().yearConfirmButton->gameObject().activeSelf());
    const int year = splash().yearSelected();
    splash().yearConfirmButton->OnPointerClick({});
    ASSERT_TRUE(BootDone(kBootSeconds));
    // Kept in a local because the iterator found below points into it. Records returns a new
    // vector on each call.
    const auto clicks = Records(Channel::Analytics, "LogEvent");
    auto click = std::find_if(clicks.begin(), clicks.end(), [](const auto& r) { return r.value("name", "") == "year_confirm_click"; });
    ASSERT_NE(click, clicks.end());
    EXPECT_EQ((*click)["params"]["age"], year) << "the year, not the age";
    EXPECT_EQ(engine::Prefs::GetInt("yearSelected"), year);
    EXPECT_EQ(engine::Prefs::GetInt("isShowBanner"), 1);
}

TEST_F(Picker, ThePrivacyLinkOpensThePolicyPage) {
    splash().privacyPolicyButton->OnPointerClick({});
    const auto opened = Records(Channel::Services, "OpenURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().value("url", ""), "https://example.com/privacy");
    EXPECT_EQ(Events("year_confirm_click_none"), 1);
}

TEST_F(Picker, AnOlderChoiceIsAcceptedButNotOfferedForConfirmation) {
    // Starting from 16, forty presses reach 56, which is still an accepted age. At 46 the confirm
    // button is offered and at 56 it is not, so the limit for offering it is lower than the limit
    // for accepting a year.
    for (int press = 0; press < 40; ++press) splash().YearPrev();  // 56
    Frames(2);
    EXPECT_EQ(splash().tempAge, 56);
    EXPECT_FALSE(splash().yearConfirmButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace content_test
