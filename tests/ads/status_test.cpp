// Status bookkeeping: the last-status record, the counters, the analytics and attribution events of
// each report, and the revenue reports of paid impressions.
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

// Passes status reports and paid impressions directly to AdsManager and checks what they leave
// behind: the last status, the success counters, and the analytics and attribution records. SetUp
// makes the manager without initialising it, so no ad loads add reports of their own. Reports take
// effect over the following frames, so each test runs a few before reading. The records pile up
// during a test, even when the core is replaced.
class Status : public AdsWorld {
protected:
    void SetUp() override { MakeManager(); }
    std::vector<Json> Attribution(std::string_view name) {
        std::vector<Json> out;
        for (const Json& r : Records(Channel::Attribution, "sendEvent"))
            if (r.value("name", "") == name) out.push_back(r);
        return out;
    }
};

TEST_F(Status, SeveralReportsInOneFrameAreEachKeptWithTheirOwnArguments) {
    // The two reports differ in every argument, so state shared between pending reports would show
    // up as the second one's values in the first event.
    AdsManager::SetStatus(AdType::Inter, AdEvent::LoadRequest, "first", "a", AdMediation::ADMOB, "unit-1111");
    AdsManager::SetStatus(AdType::Reward, AdEvent::LoadAvaiable, "second", "b", AdMediation::IRON, "unit-2222");
    Frames(2);
    const auto events = Records(Channel::Analytics, "LogEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "ad_inter_loadrequest");
    EXPECT_EQ(events[0]["params"]["placement"], "first");
    EXPECT_EQ(events[0]["params"]["id"], "****1111");  // the unit id never in the clear
    EXPECT_EQ(events[1]["name"], "ad_reward_loadavaiable");
    EXPECT_EQ(events[1]["params"]["placement"], "second");
    EXPECT_EQ(events[1]["params"]["ad_platform"], "IRON");
    // Both reports are logged, but the last status holds only the later one.
    EXPECT_EQ(AdsManager::LastAdType(), AdType::Reward);
    EXPECT_EQ(AdsManager::LastAdEvent(), AdEvent::LoadAvaiable);
}

TEST_F(Status, SuccessesCountByKindAndOnlyFullScreenKindsMoveTheLastStatus) {
    struct Case {
        AdType type;
        int inter, reward, total;
        bool lastStatus;
    };
    // Open ads and interstitial variants count as inter, both rewarded kinds as reward, and the
    // total is their sum. Banner and Mrec count nowhere and leave the last status alone.
    const Case cases[] = {
        {AdType::Inter, 1, 0, 1, true},      {AdType::AppOpen, 1, 0, 1, true},
        {AdType::InterOpen, 1, 0, 1, true},  {AdType::MrecInter, 1, 0, 1, true},
        {AdType::Reward, 0, 1, 1, true},     {AdType::RewardInter, 0, 1, 1, true},
        {AdType::Banner, 0, 0, 0, false},    {AdType::Mrec, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Base::EnumName(c.type));
        // Starts every row from zero, which is why the expected counts are 1 and not running sums.
        AdsManager::core = AdsCoreState{};
        // Fetched after the core is replaced, because its own counters are also expected to start
        // at zero in each row.
        auto user = AdsManager::UserData();
        AdsManager::SetStatus(c.type, AdEvent::ShowSuccess, "p", "i", AdMediation::ADMOB, "");
        Frames(2);
        EXPECT_EQ(AdsManager::TotalInterSuccess(), c.inter);
        EXPECT_EQ(AdsManager::TotalRewardSuccess(), c.reward);
        EXPECT_EQ(AdsManager::TotalSuccess(), c.total);
        EXPECT_EQ(user->adInterstitial(), c.inter);
        EXPECT_EQ(user->adRewarded(), c.reward);
        // Compares two truths: after the reset the last event is ShowSuccess only if this row's
        // report moved it.
        EXPECT_EQ(AdsManager::LastAdEvent() == AdEvent::ShowSuccess, c.lastStatus);
    }
    // A banner success is still logged although it changes no counter.
    EXPECT_GE(CountEvent("ad_banner_showsuccess"), 1);
    EXPECT_EQ(Attribution("af_banner_ad_displayed").size(), 1u);
}

TEST_F(Status, SuccessMilestonesFollowTheCountOfAdsWatched) {
    for (int i = 0; i < 5; ++i) {
        AdsManager::SetStatus(AdType::Reward, AdEvent::ShowSuccess, "p", "i", AdMediation::ADMOB, "");
        Frames(2);
    }
    EXPECT_EQ(CountEvent("ad_success"), 5);
    // The milestones in five successes are 1, 2, 3 and 5. The fourth adds only to the plain
    // ad_success count.
    for (const char* milestone : {"ad_success_01", "ad_success_02", "ad_success_03", "ad_success_05"})
        EXPECT_EQ(CountEvent(milestone), 1) << milestone;
    EXPECT_EQ(CountEvent("ad_success_04"), 0);
}

TEST_F(Status, AttributionEventsNameTheKindOnShowAndOnSuccess) {
    AdsManager::SetStatus(AdType::Inter, AdEvent::Show, "Finish", "Default", AdMediation::ADMOB, "");
    AdsManager::SetStatus(AdType::Inter, AdEvent::ShowSuccess, "Finish", "Default", AdMediation::ADMOB, "");
    AdsManager::SetStatus(AdType::RewardInter, AdEvent::ShowSuccess, "x", "y", AdMediation::ADMOB, "");
    Frames(3);
    ASSERT_EQ(Attribution("af_inters_ad_eligible").size(), 1u);
    // The placement was reported as Finish and reaches attribution in lower case.
    EXPECT_EQ(Attribution("af_inters_ad_eligible")[0]["values"]["placement"], "finish");
    EXPECT_EQ(Attribution("af_inters_displayed").size(), 1u);
    // The Show and ShowSuccess reports of the interstitial give one ad_inter between them, not one
    // each.
    EXPECT_EQ(Attribution("ad_inter").size(), 1u);
    EXPECT_EQ(Attribution("ad_rewardinter").size(), 1u);
}

TEST_F(Status, AClosedOrWatchedAdRestartsThePacingWindow) {
    // Puts the last ad 100 seconds back, so a time close to now can only come from the Close
    // report.
    AdsManager::SetLastTimeShowAd(AdsManager::Now() - 100);
    AdsManager::SetStatus(AdType::Inter, AdEvent::Close, "p", "i", AdMediation::ADMOB, "");
    Frames(2);
    // The tolerance covers the two frames run since the report.
    EXPECT_NEAR(AdsManager::LastTimeShowAd(), AdsManager::Now(), 0.1);
}

TEST_F(Status, AReportWithoutAManagerIsDropped) {
    engine::DestroyImmediate(&manager->gameObject());
    // SetStatus is static and can still be called once the manager is gone; the report then
    // reaches neither the log nor the core.
    AdsManager::SetStatus(AdType::Inter, AdEvent::ShowRequest, "p", "i", AdMediation::ADMOB, "");
    Frames(2);
    EXPECT_TRUE(EventNames().empty());
    EXPECT_EQ(AdsManager::LastAdEvent(), AdEvent::None);
}

// One paid impression. The amount is in millionths of a currency unit, so 1000 micros is 0.001.
struct RevenueCase {
    AdMediation network;
    int64_t micros;
    bool reported;
};

TEST_F(Status, PaidImpressionsOfAdMobWithinTheBoundsAreReportedAsRevenue) {
    const RevenueCase cases[] = {
        {AdMediation::ADMOB, 1000, true},
        {AdMediation::ADMOB, 1000000000, true},   // 1000 units: the upper bound
        {AdMediation::ADMOB, 1500000000, false},  // above it
        {AdMediation::ADMOB, 0, false},
        {AdMediation::IRON, 1000, false},
    };
    for (const RevenueCase& c : cases) {
        SCOPED_TRACE(c.micros);
        // Records from earlier rows remain, so each row is judged by the growth in the counts.
        const size_t before = Records(Channel::Attribution, "AdRevenue.logAdRevenue").size();
        const int impressionsBefore = CountEvent("ad_impression_android");
        AdsManager::LogImpressionData(c.network,
                                      engine::sdk::admob::AdValue{engine::sdk::admob::PrecisionType::Precise, c.micros, "USD"},
                                      "unit-9999");
        Frames(2);
        const auto revenue = Records(Channel::Attribution, "AdRevenue.logAdRevenue");
        EXPECT_EQ(revenue.size() - before, c.reported ? 1u : 0u);
        // The analytics impression event passes the same network and amount checks as the revenue
        // report.
        EXPECT_EQ(CountEvent("ad_impression_android") - impressionsBefore, c.reported ? 1 : 0);
        if (c.reported) {
            // Read only for a reported row, since otherwise back() would be an earlier row's
            // record or undefined on an empty list.
            EXPECT_EQ(revenue.back()["network"], "googleadmob");
            EXPECT_DOUBLE_EQ(revenue.back()["revenue"].get<double>(), static_cast<double>(c.micros) / 1e6);
        }
    }
}

}  // namespace
}  // namespace ads_test
