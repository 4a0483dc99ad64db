// The gates in front of interstitial and rewarded requests: player status, level, pacing, the
// interstitial-to-rewarded ratio and a pending request.
#include <functional>

#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

class Gates : public AdsWorld {};

// One row of the gate table. setup runs after the player and config values are reset, and first is
// compared with only the first answer, so what a served ad reports later does not matter to the
// row.
struct GateCase {
    const char* name;
    std::function<void()> setup;
    bool forced;
    Answer first;  // the first answer the caller hears
};

TEST_F(Gates, InterstitialRequestsAnswerByTheGateTable) {
    const GateCase cases[] = {
        {"open", [] {}, false, {AdEvent::Show, AdType::Inter}},
        {"vip", [] { AdsManager::UserData()->SetisVIP(true); }, false, {AdEvent::ShowNotTime, AdType::Inter}},
        {"vip forced", [] { AdsManager::UserData()->SetisVIP(true); }, true, {AdEvent::ShowNotTime, AdType::Inter}},
        {"removed ads", [] { AdsManager::UserData()->SetisRemovedAds(true); }, false,
         {AdEvent::ShowNotTime, AdType::Inter}},
        {"below the level", [] { AdsManager::GameConfig()->SetadShowFromLevel(3); }, false,
         {AdEvent::ShowNotTime, AdType::Inter}},
        {"below the level, forced", [] { AdsManager::GameConfig()->SetadShowFromLevel(3); }, true,
         {AdEvent::Show, AdType::Inter}},
        {"too soon", [] { AdsManager::SetLastTimeShowAd(AdsManager::Now() - 10); }, false,
         {AdEvent::ShowNotTime, AdType::Inter}},
        {"too soon, forced", [] { AdsManager::SetLastTimeShowAd(AdsManager::Now() - 10); }, true,
         {AdEvent::Show, AdType::Inter}},
        {"ratio reached", [] { AdsManager::core.TotalInterSuccess = 5; }, false, {AdEvent::Show, AdType::Reward}},
        {"ratio reached, forced", [] { AdsManager::core.TotalInterSuccess = 5; }, true,
         {AdEvent::Show, AdType::Reward}},
        {"ratio off", [] {
             // 50 successes are far past the ratio of 5 set before each row, so an interstitial
             // here can come only from the 0, which switches the ratio off.
             AdsManager::core.TotalInterSuccess = 50;
             AdsManager::SettingsAds()->ratioInterPerReward = 0;
         },
         false, {AdEvent::Show, AdType::Inter}},
    };
    StartAds();
    // The copy is taken after StartAds, so each row goes back to a started core. It also undoes
    // the counters and the last ad state that a served ad in the row before has changed.
    const AdsCoreState fresh = AdsManager::core;
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsManager::core = fresh;
        // The player data and the config are reached through pointers, so restoring the core does
        // not undo what a row's setup wrote into them. They are reset by hand, and before setup,
        // which would otherwise be overwritten.
        AdsManager::UserData()->SetisVIP(false);
        AdsManager::UserData()->SetisRemovedAds(false);
        AdsManager::GameConfig()->SetadShowFromLevel(0);
        // With a ratio of 5, the rows that set TotalInterSuccess to 5 have just reached it and are
        // answered with a rewarded ad, forced or not.
        settings->ratioInterPerReward = 5;
        c.setup();
        // Events add up over the rows, so the check below uses the difference and not the total.
        const int requestsBefore = CountEvent("ad_inter_showrequest");
        std::vector<Answer> heard;
        AdsManager::ShowInterstitial(Recorder(heard), "ad_interstitial_finishlevel", "default", c.forced);
        Run(3.0f);  // the ad, when served, plays and closes
        // This has to be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), c.first);
        // A refused request reports nothing to the core.
        const bool refused = c.first.event == AdEvent::ShowNotTime;
        // The condition reads as (refused || Reward) ? 0 : 1. A refused request and one turned
        // into a rewarded ad both add no interstitial request, and a served interstitial adds
        // exactly one.
        EXPECT_EQ(CountEvent("ad_inter_showrequest") - requestsBefore, refused || c.first.type == AdType::Reward ? 0 : 1);
        EXPECT_TRUE(Running());
    }
}

TEST_F(Gates, RewardedVideosIgnorePlayerStatusLevelAndPacing) {
    StartAds();
    // Each of these three settings alone gets an unforced interstitial refused: VIP status, a
    // start level of 9 and an ad shown just now. The rewarded video has to play in spite of all of
    // them.
    AdsManager::UserData()->SetisVIP(true);
    AdsManager::GameConfig()->SetadShowFromLevel(9);
    AdsManager::SetLastTimeShowAd(AdsManager::Now());
    std::vector<Answer> heard;
    AdsManager::ShowVideoReward(Recorder(heard), "ad_videoreward_getnitro", "default");
    Run(3.0f);
    // The whole list is compared, so a third answer or a different order fails as well.
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));
}

TEST_F(Gates, PacingCountsWholeSecondsWithTheReductionForAdsWatched) {
    MakeManager();
    auto config = AdsManager::GameConfig();
    // The window comes to 15 + 2 * 10 = 35 seconds: the base time plus the reduction time for each
    // counted ad, with the 3 + 2 = 5 ads watched capped at 2.
    config->SettimePlayToShowAd(15);
    config->SettimePlayToShowAdReduce(10);
    AdsManager::UserData()->SetadInterstitial(3);
    AdsManager::UserData()->SetadRewarded(2);  // adTotal 5: the reduction counts at most 2
    const double now = AdsManager::Now();
    // 34.9 seconds count as 34, which is short of 35. Rounding to the nearest second would give 35
    // and open the gate too early.
    AdsManager::SetLastTimeShowAd(now - 34.9);
    EXPECT_FALSE(AdsManager::IsTimeToShowAds());
    AdsManager::SetLastTimeShowAd(now - 35.0);
    EXPECT_TRUE(AdsManager::IsTimeToShowAds());
}

TEST_F(Gates, RightAfterStartTheGateIsOpenForUpTo600Seconds) {
    MakeManager();
    // No last show time is set here, so this tests the starting value. The limit is inclusive: a
    // window of 600 is open at once and one of 601 is not.
    AdsManager::GameConfig()->SettimePlayToShowAd(600);
    EXPECT_TRUE(AdsManager::IsTimeToShowAds());
    AdsManager::GameConfig()->SettimePlayToShowAd(601);
    EXPECT_FALSE(AdsManager::IsTimeToShowAds());
}

// A last ad state and whether it blocks. The two tests that use it read busy differently: in the
// first it shuts the pacing gates, in the second it gets a rewarded request refused.
struct BusyCase {
    AdType type;
    AdEvent event;
    bool busy;
};

TEST_F(Gates, AFullScreenAdOnScreenOrJustClosedKeepsBothPacingGatesShut) {
    // An interstitial blocks from its show request through its close, while loading or a failed
    // show does not. Banners, medium rectangles and native ads leave the gates open even with
    // Show, ShowRequest or Close as the last event.
    const BusyCase cases[] = {
        {AdType::Inter, AdEvent::ShowRequest, true},     {AdType::Inter, AdEvent::Show, true},
        {AdType::Inter, AdEvent::ShowSuccess, true},     {AdType::Inter, AdEvent::Close, true},
        {AdType::RewardInter, AdEvent::Close, true},     {AdType::AppOpen, AdEvent::Show, true},
        {AdType::Inter, AdEvent::LoadRequest, false},    {AdType::Inter, AdEvent::ShowFailed, false},
        {AdType::AppOpen, AdEvent::ShowNotAvailable, false}, {AdType::Banner, AdEvent::Show, false},
        {AdType::Mrec, AdEvent::ShowRequest, false},     {AdType::Native, AdEvent::Close, false},
    };
    MakeManager();
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(Base::EnumName(c.type) + " " + Base::EnumName(c.event));
        // The state is written straight into the core and no ad is played. Both fields are set in
        // each row, so nothing carries over from the row before.
        AdsManager::core.LastAdType = c.type;
        AdsManager::core.LastAdEvent = c.event;
        EXPECT_EQ(AdsManager::IsTimeToShowAds(), !c.busy);
        EXPECT_EQ(AdsManager::IsTimeToShowAdOpen(), !c.busy);
    }
}

TEST_F(Gates, ARewardedRequestWaitsForAPendingRequestOrARewardedAdOnScreen) {
    // This rule differs from the pacing one above: an interstitial blocks while its request is
    // pending but not once it is on screen, and a rewarded ad that has closed no longer blocks.
    const BusyCase cases[] = {
        {AdType::Inter, AdEvent::ShowRequest, true}, {AdType::Reward, AdEvent::ShowRequest, true},
        {AdType::Reward, AdEvent::Show, true},       {AdType::RewardInter, AdEvent::Show, true},
        {AdType::Inter, AdEvent::Show, false},       {AdType::Reward, AdEvent::Close, false},
    };
    StartAds();
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(Base::EnumName(c.type) + " " + Base::EnumName(c.event));
        AdsManager::core.LastAdType = c.type;
        AdsManager::core.LastAdEvent = c.event;
        std::vector<Answer> heard;
        AdsManager::ShowVideoReward(Recorder(heard), "ad_videoreward_freediamond", "default");
        ASSERT_FALSE(heard.empty());
        // Two booleans are compared, so the check works both ways: a busy row must be refused with
        // ShowNotTime, and a free row must get some other first answer.
        EXPECT_EQ(heard.front().event == AdEvent::ShowNotTime, c.busy);
        // In a free row an ad is served, and it has to finish before the next row writes its own
        // state into the core.
        Run(3.0f);
    }
}

TEST_F(Gates, ARewardedRequestWithoutAManagerIsAnsweredNotAvailable) {
    std::vector<Answer> heard;
    // Neither MakeManager nor StartAds has run, and no frame passes before the check, so the
    // answer has to come within the call itself.
    AdsManager::ShowVideoReward(Recorder(heard), "p", "i");
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::ShowNotAvailable, AdType::Reward}}));
}

TEST_F(Gates, APacingWindowIsMeasuredOnTheMonotonicClock) {
    MakeManager();
    AdsManager::SetLastTimeShowAd(AdsManager::Now());
    Run(16.0f);
    // Only the engine's real clock moves the window: 16 s later the 15 s gate is open.
    EXPECT_TRUE(AdsManager::IsTimeToShowAds());
}

}  // namespace
}  // namespace ads_test
