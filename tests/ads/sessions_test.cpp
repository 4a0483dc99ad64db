// Whole ad sessions on profiles whose fill is always, never or every other load: what is shown, what
// falls back, that every request is answered, every status reaches analytics and every paid
// impression the attribution service, and that no failure leaves the core busy or the game paused.
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

class Sessions : public AdsWorld {
protected:
    void SetUp() override {
        statuses = std::make_shared<std::vector<std::string>>();
        AdsManager::OnStateChanged.Subscribe([s = statuses](AdType type, AdEvent event, std::string, std::string) {
            s->push_back("ad_" + engine::text::ToLowerInvariant(Base::EnumName(type)) + "_" +
                         engine::text::ToLowerInvariant(Base::EnumName(event)));
        });
    }

    // Runs frames, checking that the game is never left paused once a second has passed with no
    // full-screen ad on screen.
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Frames(1);
            const bool adOnScreen = !Records(Channel::Ads, "Show").empty() && !Idle();
            if (Running() || adOnScreen) {
                pausedFor = 0;
            } else {
                pausedFor += 1.0f / 60;
                ASSERT_LT(pausedFor, 1.0f) << "the game stays paused with no ad on screen";
            }
        }
    }

    // The level end, a garage unlock, the finish screen's placements, and a trip to the background.
    void PlaySession() {
        StartAds();
        AdsManager::ShowInterstitial(Recorder(inter), "ad_interstitial_finishlevel", "default");
        Play(3);
        AdsManager::ShowVideoReward(Recorder(reward), "ad_videoreward_getnitro", "default");
        Play(3);
        AdsManager::ShowBanner();
        AdsManager::ShowMrec(BannerPos::LeftCenter, {0, 0});
        Play(2);
        AdsManager::HideMrec();
        world().SetPaused(true);
        Frames(2);
        world().SetPaused(false);
        Play(15);
    }

    int Shown(std::string_view format) {
        int n = 0;
        for (const Json& r : Records(Channel::Ads, "Show")) n += r.value("format", "") == format;
        return n;
    }

    std::shared_ptr<std::vector<std::string>> statuses;
    std::vector<Answer> inter, reward;
    float pausedFor = 0;
};

TEST_F(Sessions, WhenEveryLoadFillsEveryPlacementShowsAndEveryReportIsRecorded) {
    UseFill("always");
    PlaySession();
    EXPECT_EQ(inter, (std::vector<Answer>{{AdEvent::Show, AdType::Inter}, {AdEvent::ShowSuccess, AdType::Inter}}));
    EXPECT_EQ(reward, (std::vector<Answer>{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));
    EXPECT_EQ(Shown("interstitial"), 1);
    EXPECT_EQ(Shown("rewarded"), 1);
    EXPECT_EQ(Shown("app_open"), 0);  // the interstitial and the video keep the open-ad gate shut for 15 s
    EXPECT_GE(CountEvent("ad_banner_show"), 1);
    EXPECT_EQ(CountEvent("ad_mrec_show"), 1);
    EXPECT_EQ(AdsManager::TotalSuccess(), 2);

    // Every status change became its analytics event, in order.
    std::vector<std::string> logged;
    for (const auto& name : EventNames())
        if (std::find(statuses->begin(), statuses->end(), name) != statuses->end()) logged.push_back(name);
    EXPECT_EQ(logged, *statuses);
    // Every paid impression of a full-screen ad reached the attribution service.
    const auto revenue = Records(Channel::Attribution, "AdRevenue.logAdRevenue");
    EXPECT_GE(revenue.size(), 2u);
    for (const Json& r : revenue) EXPECT_EQ(r["network"], "googleadmob");
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Idle());
}

TEST_F(Sessions, AComingBackAfterThePacingWindowShowsTheAppOpenAd) {
    UseFill("always");
    StartAds();
    AdsManager::ShowInterstitial(Recorder(inter), "ad_interstitial_finishlevel", "default");
    Play(20);
    world().SetPaused(true);
    Frames(2);
    world().SetPaused(false);
    Play(6);
    EXPECT_EQ(Shown("app_open"), 1);
    EXPECT_TRUE(Running());
}

TEST_F(Sessions, WhenNothingFillsEveryRequestIsAnsweredNothingShowsAndTheGameNeverStaysPaused) {
    UseFill("never");
    PlaySession();
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_NE(inter.front().event, AdEvent::Show);
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_NE(reward.front().event, AdEvent::Show);
    EXPECT_TRUE(Records(Channel::Ads, "Show").empty());
    EXPECT_EQ(CountEvent("ad_banner_show") + CountEvent("ad_mrec_show"), 0);
    EXPECT_TRUE(Records(Channel::Attribution, "AdRevenue.logAdRevenue").empty());
    EXPECT_EQ(AdsManager::TotalSuccess(), 0);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Idle());
    // After the session the gates are open again: a later request is answered at once.
    std::vector<Answer> later;
    AdsManager::ShowVideoReward(Recorder(later), "ad_videoreward_freediamond", "default");
    Play(1);
    EXPECT_EQ(later.size(), 1u);
}

TEST_F(Sessions, WhenEveryOtherLoadFillsARequestBetweenFallsBackAndALaterOneIsServed) {
    UseFill("alternate");
    StartAds();  // the first rewarded load fills
    std::vector<Answer> first, between, later;
    AdsManager::ShowVideoReward(Recorder(first), "a", "b");
    Play(2.5f);  // watched; the reload after the close does not fill and waits 5 s for its retry
    AdsManager::ShowVideoReward(Recorder(between), "a", "b");
    Play(1);
    AdsManager::ShowVideoReward(Recorder(later), "a", "b");
    Play(3);
    EXPECT_EQ(first.back(), (Answer{AdEvent::ShowSuccess, AdType::Reward}));
    EXPECT_EQ(between, (std::vector<Answer>{{AdEvent::ShowNotAvailable, AdType::Reward}}));
    EXPECT_EQ(later.back(), (Answer{AdEvent::ShowSuccess, AdType::Reward}));
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Idle());
}

TEST_F(Sessions, NoMixOfFailuresLeavesTheCoreBusyOrTheGamePaused) {
    const char* profiles[] = {
        R"({"ads": {"default_unit": {"show": "fail"}}})",
        R"({"ads": {"default_unit": {"show": "skip"}}})",
        R"({"network": "none"})",
        R"({"ads": {"default_unit": {"load_latency": 30}}})",
        R"({"ads": {"default_unit": {"fill": "alternate", "show": "fail"}}})",
    };
    for (const char* profile : profiles) {
        SCOPED_TRACE(profile);
        UseProfile(profile);
        if (!manager) StartAds();
        for (int round = 0; round < 3; ++round) {
            std::vector<Answer> a, b;
            AdsManager::ShowInterstitial(Recorder(a), "ad_interstitial_faillevel", "default", true);
            Play(2);
            AdsManager::ShowVideoReward(Recorder(b), "ad_videoreward_repairvehicle", "default");
            Play(2);
            EXPECT_FALSE(a.empty());
            EXPECT_FALSE(b.empty());
            EXPECT_TRUE(Idle()) << Base::EnumName(AdsManager::LastAdEvent());
        }
        world().SetPaused(true);
        Frames(1);
        world().SetPaused(false);
        Play(25);
        EXPECT_TRUE(Running());
    }
}

}  // namespace
}  // namespace ads_test
