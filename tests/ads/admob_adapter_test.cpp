// The AdMob adapter: loads over the unit-id waterfall with retries on their timings, the show
// sequences and what the caller hears, and the pause around a full-screen ad.
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

// Brings the adapter up with consent given but leaves the ad formats to the tests: each calls
// InterInit, RewardInit or RewardInterInit itself, so the loads it counts are its own.
class AdmobAdapter : public AdsWorld {
protected:
    void SetUp() override {
        GiveConsent();
        MakeManager();
        // DOInit is a coroutine and needs frames to get through its steps; the Run after it
        // supplies them.
        admob->StartCoroutine([this] { return admob->DOInit({}, false); });
        Run(0.5f);
    }
    // Game times and masked units of the loads of a format.
    std::vector<std::pair<double, std::string>> LoadsOf(std::string_view format) {
        // Missing keys fall back to empty text or 0, so a record without a format is skipped and
        // does not throw.
        std::vector<std::pair<double, std::string>> out;
        for (const Json& r : Records(Channel::Ads, "Load"))
            if (r.value("format", "") == format) out.emplace_back(r.value("time", 0.0), r.value("unit", ""));
        return out;
    }
};

// Each failure moves on to the next unit, and after the last one the list starts again, so the
// fourth load asks for the first unit. The loads span about 5.1 + 10.1 + 15.1 = 30.3 s; the rest
// of the 60 s would reveal a fifth.
TEST_F(AdmobAdapter, FailedLoadsWalkTheUnitListAndRetryAfter5_10And15Seconds) {
    UseFill("never");
    settings->ADMOB_Android.interIds = {"unit-a-0001", "unit-b-0002", "unit-c-0003"};
    admob->InterInit();
    Run(60.0f);
    const auto loads = LoadsOf("interstitial");
    ASSERT_EQ(loads.size(), 4u);  // the first load and three retries, then nothing more
    // The records show a unit masked down to its last four characters, so the ids set above differ
    // there.
    const char* units[] = {"****0001", "****0002", "****0003", "****0001"};
    const double gaps[] = {5, 10, 15};
    for (size_t i = 0; i < loads.size(); ++i) {
        EXPECT_EQ(loads[i].second, units[i]);
        if (i > 0) {
            EXPECT_NEAR(loads[i].first - loads[i - 1].first, gaps[i - 1] + 0.1, 0.05) << i;
        }
    }
    EXPECT_EQ(admob->StatusInter(), AdEvent::LoadNotAvaiable);
}

// The gaps add up to about 15.1 + 30.1 + 45.1 = 90.3 s, so the 120 s run also proves that no
// fourth retry follows.
TEST_F(AdmobAdapter, RewardedInterstitialRetriesAfter15_30And45Seconds) {
    UseFill("never");
    admob->RewardInterInit();
    Run(120.0f);
    const auto loads = LoadsOf("rewarded_interstitial");
    ASSERT_EQ(loads.size(), 4u);
    const double gaps[] = {15, 30, 45};
    for (size_t i = 1; i < loads.size(); ++i)
        EXPECT_NEAR(loads[i].first - loads[i - 1].first, gaps[i - 1] + 0.1, 0.05) << i;
}

TEST_F(AdmobAdapter, ASuccessfulLoadResetsTheRetryBudget) {
    // The first two loads fail and the third succeeds. With delays of 5 and 10 s that third load
    // starts about 15.2 s in, inside the 20 s run, and the count of 2 must then be back at 0.
    UseProfile(R"({"ads": {"default_unit": {"fill": "sequence", "sequence": [false, false, true, false]}}})");
    admob->RewardInit();
    Run(20.0f);
    EXPECT_TRUE(admob->RewardIsReady());
    EXPECT_EQ(admob->rewardReloadCount, 0);
}

TEST_F(AdmobAdapter, ALoadAskedForWhileOneRunsIsDropped) {
    admob->InterInit();
    // Called in the same frame as InterInit, whose load has had no time to finish, so this request
    // must leave no record.
    admob->InterLoad();
    Run(0.5f);
    EXPECT_EQ(LoadsOf("interstitial").size(), 1u);
}

TEST_F(AdmobAdapter, ARewardWatchedToItsEndIsHeardOnceAndTheCloseStartsTheNextLoad) {
    admob->RewardInit();
    Run(0.5f);
    std::vector<Answer> heard;
    admob->ShowVideoRewarded(Recorder(heard), "p", "i");
    Run(3.0f);
    // The close is not reported as an answer of its own; the caller hears the opening and then the
    // one result.
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));
    EXPECT_EQ(admob->adRewardUnitIdIndex, 0);
    // One load comes from RewardInit and the other from the close, so the next ad is on its way
    // without the caller asking.
    EXPECT_EQ(LoadsOf("rewarded").size(), 2u);
    EXPECT_TRUE(Running());
}

TEST_F(AdmobAdapter, ARewardClosedEarlyIsNeverASuccess) {
    UseProfile(R"({"ads": {"default_unit": {"show": "skip"}}})");
    admob->RewardInit();
    Run(0.5f);
    std::vector<Answer> heard;
    admob->ShowVideoRewarded(Recorder(heard), "p", "i");
    Run(3.0f);
    // The second Show stands where a fully watched ad gives ShowSuccess. A caller may therefore
    // grant the reward on ShowSuccess alone.
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::Show, AdType::Reward}, {AdEvent::Show, AdType::Reward}}));
    EXPECT_TRUE(Running());
}

TEST_F(AdmobAdapter, AFailedShowAnswersShowFailedAndLoadsAgain) {
    UseProfile(R"({"ads": {"default_unit": {"show": "fail"}}})");
    admob->InterInit();
    Run(0.5f);
    std::vector<Answer> heard;
    admob->ShowInterstitial(Recorder(heard), "p", "i");
    Run(2.0f);
    // Show is heard even though the ad then fails, so it does not prove that the player saw
    // anything.
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::Show, AdType::Inter}, {AdEvent::ShowFailed, AdType::Inter}}));
    EXPECT_EQ(LoadsOf("interstitial").size(), 2u);
    EXPECT_TRUE(Running());
}

// The first call on each format finds it not initialised and the second finds it initialised but
// empty. Both must answer, or a caller waiting for its result would hang.
TEST_F(AdmobAdapter, EveryShowIsAnsweredAlsoBeforeItsKindIsInitialisedOrWhenNothingIsReady) {
    struct Case {
        const char* name;
        std::function<void(AdmobHelper&, AdResult)> show;
        Answer first;
    };
    const Case cases[] = {
        {"rewarded", [](AdmobHelper& a, AdResult r) { a.ShowVideoRewarded(r, "p", "i"); },
         {AdEvent::ShowNotAvailable, AdType::Reward}},
        {"interstitial", [](AdmobHelper& a, AdResult r) { a.ShowInterstitial(r, "p", "i"); },
         {AdEvent::ShowNotAvailable, AdType::Inter}},
        {"rewarded interstitial", [](AdmobHelper& a, AdResult r) { a.ShowRewardedInterstitial(r, "p", "i"); },
         {AdEvent::ShowNotAvailable, AdType::RewardInter}},
    };
    UseFill("never");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Answer> heard;
        c.show(*admob, Recorder(heard));  // not initialised: starts loading, answers at once
        // No frame has run since the call, so this answer must come from inside the show call
        // itself.
        EXPECT_EQ(heard, (std::vector<Answer>{c.first}));
        Run(0.5f);
        heard.clear();
        c.show(*admob, Recorder(heard));  // initialised, nothing loaded
        Run(0.5f);
        ASSERT_EQ(heard.size(), 1u);
        // The exact event is left open here; what matters is that a single answer comes and does
        // not claim a show.
        EXPECT_NE(heard.front().event, AdEvent::Show);
    }
    EXPECT_TRUE(Running());
}

// Time scale and sound are stopped before the load, as an open panel would do. A failure that
// simply set both back to running would unpause the game behind the panel.
TEST_F(AdmobAdapter, ABackgroundLoadFailureLeavesAGamePausedByTheSettingsPanelPaused) {
    UseFill("never");
    engine::Time::SetTimeScale(0);
    engine::AudioListener::SetPause(true);
    admob->InterInit();
    Run(1.0f);
    EXPECT_EQ(admob->StatusInter(), AdEvent::LoadNotAvaiable);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::pause());
}

TEST_F(AdmobAdapter, AnAdShownDuringSlowMotionGivesTheSlowMotionBack) {
    admob->InterInit();
    Run(0.5f);
    // A value other than 0 and 1 shows that the adapter puts back the scale it found, not a fixed
    // 1.
    engine::Time::SetTimeScale(0.25f);
    std::vector<Answer> heard;
    admob->ShowInterstitial(Recorder(heard), "p", "i");
    Run(0.7f);
    EXPECT_EQ(engine::Time::timeScale(), 0);  // paused while the ad is on screen
    EXPECT_TRUE(engine::AudioListener::pause());
    Run(2.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FALSE(engine::AudioListener::pause());
}

// Game time stands still at scale 0, so a show sequence that waited on it would never reach the
// ad. The ad is loaded before time is stopped.
TEST_F(AdmobAdapter, AShowFromAPausedGameStillReachesTheScreenAndLeavesItPaused) {
    admob->RewardInit();
    Run(0.5f);
    engine::Time::SetTimeScale(0);
    std::vector<Answer> heard;
    admob->ShowVideoRewarded(Recorder(heard), "p", "i");
    Run(3.0f);
    EXPECT_EQ(heard.back(), (Answer{AdEvent::ShowSuccess, AdType::Reward}));
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(AdmobAdapter, AnAdapterDestroyedWhileItsAdIsOnScreenGivesThePauseBack) {
    admob->InterInit();
    Run(0.5f);
    std::vector<Answer> heard;
    admob->ShowInterstitial(Recorder(heard), "p", "i");
    Run(0.7f);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // The ad is still open and has set the time scale to 0. The adapter must undo that as it goes,
    // since nothing would be left to do it when the ad closes.
    engine::Destroy(&manager->gameObject());
    Run(3.0f);
    EXPECT_TRUE(Running());
    EXPECT_EQ(heard.size(), 2u);  // Show, then the impression; nothing after the adapter is gone
}

TEST_F(AdmobAdapter, ARetryScheduledBeforeTheAdapterIsDestroyedDoesNothing) {
    UseFill("never");
    admob->InterInit();
    Run(0.5f);
    engine::Destroy(&manager->gameObject());
    // The first retry was due about 5 s after the failure, so 10 s is long enough for it to show
    // up if it had survived.
    Run(10.0f);
    EXPECT_EQ(LoadsOf("interstitial").size(), 1u);
}

TEST_F(AdmobAdapter, TheTestSwitchLoadsThePublishedTestIds) {
    // Set after the manager is made but before the formats are initialised, so the switch has to
    // be read at that point or later.
    settings->useAdmobTestAdUnitId = true;
    admob->InterInit();
    admob->RewardInit();
    Run(0.5f);
    EXPECT_EQ(LoadsOf("interstitial").front().second, "****3712");
    EXPECT_EQ(LoadsOf("rewarded").front().second, "****4917");
}

}  // namespace
}  // namespace ads_test
