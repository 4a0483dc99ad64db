// App-open ads: the show with its load time-out, and the core's sequence when the app comes back from
// the background.
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

// Has consent and a manager but does not call StartAds, so the tests drive WaitUntilShow directly.
class AppOpen : public AdsWorld {
protected:
    void SetUp() override {
        GiveConsent();
        MakeManager();
    }
    // The coroutine holds `heard` by reference, so the caller's vector must outlive it. The
    // returned handle tells whether the wait is still going.
    engine::RoutineHandle Wait(std::vector<Answer>& heard, float timeOut) {
        return appOpen->StartCoroutine(
            [this, &heard, timeOut] { return appOpen->WaitUntilShow(Recorder(heard), "app_open", "default", timeOut); });
    }
    int Shows() {
        int n = 0;
        // The comparison adds 1 for an app-open record and 0 for the others.
        for (const Json& r : Records(Channel::Ads, "Show")) n += r.value("format", "") == "app_open";
        return n;
    }
};

TEST_F(AppOpen, WithoutAnAdItLoadsAndShowsInTheSameRequestAndEndsAtNone) {
    std::vector<Answer> heard;
    Wait(heard, 10);
    Run(3.0f);
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::Show, AdType::AppOpen}, {AdEvent::Close, AdType::AppOpen}}));
    EXPECT_EQ(appOpen->status(), AdEvent::None);
    EXPECT_FALSE(appOpen->isReady());  // every shown ad is destroyed after it closes
    EXPECT_TRUE(Running());
}

// The load takes 3 s and the limit is 1 s: at 1.5 s the wait has ended with LoadTimeOut, and at
// 3.5 s the ad has arrived. The second request also allows 1 s, too short for a fresh load, so it
// can only succeed with the kept ad.
TEST_F(AppOpen, ALoadSlowerThanTheTimeOutInRealTimeShowsNothingAndServesTheNextRequest) {
    UseProfile(R"({"ads": {"default_unit": {"load_latency": 3}}})");
    engine::Time::SetTimeScale(0);  // the time-out runs in real time, so a stopped game does not hold it
    std::vector<Answer> heard;
    const auto wait = Wait(heard, 1);
    Run(1.5f);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::LoadTimeOut, AdType::AppOpen}}));
    EXPECT_EQ(Shows(), 0);
    Run(2.0f);
    EXPECT_EQ(appOpen->status(), AdEvent::LoadAvaiable);  // the late load keeps its ad
    engine::Time::SetTimeScale(1);
    heard.clear();
    Wait(heard, 1);
    Run(3.0f);
    EXPECT_EQ(heard.front(), (Answer{AdEvent::Show, AdType::AppOpen}));
}

TEST_F(AppOpen, ALoadErrorIsHeardOnceAndEndsTheWaitAtOnce) {
    UseFill("never");
    std::vector<Answer> heard;
    // With a limit of 30 s and a run of 0.5 s, the wait can only have ended because of the error.
    const auto wait = Wait(heard, 30);
    Run(0.5f);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(heard, (std::vector<Answer>{{AdEvent::LoadNotAvaiable, AdType::AppOpen}}));
    // Not left loading: the next request asks the network again.
    UseFill("always");
    heard.clear();
    Wait(heard, 30);
    Run(3.0f);
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AppOpen, ASecondRequestWhileOneIsUnderWayIsAnsweredShowRequestAndTheFirstKeepsItsCallback) {
    std::vector<Answer> first, second;
    Wait(first, 10);
    Wait(second, 10);
    // Checked before any frame runs, so the refusal comes at once, while the first request goes on
    // to its Close.
    EXPECT_EQ(second, (std::vector<Answer>{{AdEvent::ShowRequest, AdType::AppOpen}}));
    Run(3.0f);
    EXPECT_EQ(first.back(), (Answer{AdEvent::Close, AdType::AppOpen}));
}

TEST_F(AppOpen, AnAppOpenObjectDestroyedDuringItsWaitLeavesTheGameRunning) {
    std::vector<Answer> heard;
    Wait(heard, 10);
    // Stops part-way through the request, so whatever the sequence had paused by then must be
    // released when its object goes.
    Run(0.4f);
    engine::Destroy(&appOpen->gameObject());
    Run(3.0f);
    EXPECT_TRUE(Running());
}

class Resume : public AdsWorld {
protected:
    void BackgroundAndBack() {
        world().SetPaused(true);
        // Frames pass between the two switches, so the components live through a spell in the
        // background before the return.
        Frames(2);
        world().SetPaused(false);
    }
    int AppOpenShows() {
        int n = 0;
        for (const Json& r : Records(Channel::Ads, "Show")) n += r.value("format", "") == "app_open";
        return n;
    }
};

// The ad sequence takes the banner and rectangle requests away and must restore both. One second
// after the return the banner request is off; by five seconds the ad is over and both are on
// again.
TEST_F(Resume, ComingBackShowsAnAppOpenAdAndPutsBackTheBannerAndMediumRectangle) {
    StartAds();
    AdsManager::ShowBanner();
    AdsManager::ShowMrec(BannerPos::LeftCenter, {0, 0});
    Run(1.0f);
    BackgroundAndBack();
    Run(1.0f);
    EXPECT_FALSE(AdsManager::IsShowBannerRequest());  // hidden while the app-open ad plays
    Run(4.0f);
    EXPECT_EQ(AppOpenShows(), 1);
    EXPECT_TRUE(AdsManager::IsShowBannerRequest());
    EXPECT_TRUE(AdsManager::IsShowMrecRequest());
    EXPECT_TRUE(Running());
}

TEST_F(Resume, ComingBackBeforeTheAdsStartedShowsNothing) {
    // Only the manager exists here; StartAds is not called, so the return must not set off a show.
    MakeManager();
    BackgroundAndBack();
    Run(5.0f);
    EXPECT_EQ(AppOpenShows(), 0);
}

TEST_F(Resume, ComingBackWithNoFillIsAnsweredAndLeavesTheGameRunning) {
    // Set before StartAds, so that no load made during start-up can leave an ad ready for the
    // return.
    UseFill("never");
    StartAds();
    BackgroundAndBack();
    Run(15.0f);
    EXPECT_EQ(AppOpenShows(), 0);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Idle());
}

}  // namespace
}  // namespace ads_test
