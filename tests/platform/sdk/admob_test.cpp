#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/sdk/admob_banner_view.h"
#include "platform/sdk/admob_full_screen_ad.h"
#include "platform/sdk/admob_mobile_ads.h"
#include "platform/sdk/admob_native_ad.h"
#include "tests/platform/sdk/sdk_world.h"

using namespace engine;
using namespace engine::sdk;
using namespace engine::sdk::admob;

namespace {

class Owner : public Behaviour {};

class AdMob : public sdk_test::SdkWorld {
protected:
    AdMob() { MobileAds::SetRaiseAdEventsOnMainThread(true); }

    // Loads an ad of kind T and runs until the answer has arrived.
    template <class T>
    std::pair<std::shared_ptr<T>, std::optional<LoadAdError>> LoadNow(const std::string& unit, float wait = 0.5f) {
        std::pair<std::shared_ptr<T>, std::optional<LoadAdError>> result;
        T::Load(unit, AdRequest{}, [&](std::shared_ptr<T> ad, std::optional<LoadAdError> error) {
            result = {std::move(ad), std::move(error)};
        });
        Run(wait);
        return result;
    }

    // Events of a full-screen ad, each with the game time it arrived at.
    struct Journal {
        std::vector<std::string> events;
        std::vector<double> times;
        void Note(std::string what) {
            events.push_back(std::move(what));
            times.push_back(Time::unscaledTimeAsDouble());
        }
        double At(const std::string& what) const {
            for (size_t i = 0; i < events.size(); ++i)
                if (events[i] == what) return times[i];
            return -1;
        }
    };
    void Watch(FullScreenAd& ad, Journal& journal) {
        ad.OnAdFullScreenContentOpened.Subscribe([&] { journal.Note("opened"); });
        ad.OnAdImpressionRecorded.Subscribe([&] { journal.Note("impression"); });
        ad.OnAdClicked.Subscribe([&] { journal.Note("clicked"); });
        ad.OnAdPaid.Subscribe(
            [&](const AdValue& v) { journal.Note("paid " + std::to_string(v.value) + " " + v.currency_code); });
        ad.OnAdFullScreenContentFailed.Subscribe(
            [&](const AdError& e) { journal.Note("failed " + std::to_string(e.GetCode())); });
        ad.OnAdFullScreenContentClosed.Subscribe([&] { journal.Note("closed"); });
    }
};

TEST_F(AdMob, InitializeReportsEveryAdapterAfterTheStartUpLatency) {
    UseProfile(R"({"ads": {"init_latency": 0.3, "adapters": [
        {"name": "com.google.android.gms.ads.MobileAds", "state": "Ready", "description": "Ready"},
        {"name": "com.example.SlowAdapter", "state": "NotReady", "description": "Timeout", "latency_ms": 300}]}})");
    std::optional<InitializationStatus> status;
    MobileAds::Initialize([&](const InitializationStatus& s) { status = s; });
    Run(0.25);
    EXPECT_FALSE(status);
    Run(0.1);
    ASSERT_TRUE(status);
    const auto& adapters = status->getAdapterStatusMap();
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters.at("com.google.android.gms.ads.MobileAds").state, AdapterState::Ready);
    EXPECT_EQ(adapters.at("com.example.SlowAdapter").state, AdapterState::NotReady);
    EXPECT_EQ(adapters.at("com.example.SlowAdapter").latency, 300);
    EXPECT_EQ(Records(Channel::Ads, "MobileAds.Initialize").size(), 1u);
}

TEST_F(AdMob, EventsArriveOnAWorkerThreadUntilTheGameAsksForTheMainThread) {
    MobileAds::SetRaiseAdEventsOnMainThread(false);
    std::atomic<int> on_main{0}, on_worker{0};
    auto where = [&] { (OnMainThread() ? on_main : on_worker)++; };
    MobileAds::Initialize([&](const InitializationStatus&) { where(); });
    InterstitialAd::Load("inter", {}, [&](std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>) { where(); });
    Run(0.5);
    EXPECT_EQ(on_worker, 2);
    EXPECT_EQ(on_main, 0);

    MobileAds::SetRaiseAdEventsOnMainThread(true);
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("inter", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<LoadAdError>) {
        where();
        ad = std::move(a);
    });
    Run(0.5);
    ASSERT_TRUE(ad);
    ad->OnAdFullScreenContentClosed.Subscribe([&] { where(); });
    ad->Show();
    Run(1.5);
    EXPECT_EQ(on_main, 2);
    EXPECT_EQ(on_worker, 2);
}

TEST_F(AdMob, FillFollowsTheProfilePerUnit) {
    UseProfile(R"({"ads": {"units": [
        {"unit": "always", "fill": "always"},
        {"unit": "never", "fill": "never", "error": {"code": 3, "message": "No ad to show."}},
        {"unit": "seq", "fill": "sequence", "sequence": [true, false, false]},
        {"unit": "alt", "fill": "alternate"},
        {"unit": "odds-a", "fill": "probability", "probability": 0.5, "seed": 7},
        {"unit": "odds-b", "fill": "probability", "probability": 0.5, "seed": 7}]}})");
    auto pattern = [&](const std::string& unit, int loads) {
        std::string out;
        for (int i = 0; i < loads; ++i) out += LoadNow<InterstitialAd>(unit, 0.2f).first ? 'F' : '-';
        return out;
    };
    EXPECT_EQ(pattern("always", 3), "FFF");
    EXPECT_EQ(pattern("never", 3), "---");
    EXPECT_EQ(pattern("seq", 6), "F--F--");
    EXPECT_EQ(pattern("alt", 5), "F-F-F");
    const std::string odds = pattern("odds-a", 24);
    EXPECT_EQ(pattern("odds-b", 24), odds);  // the same seed replays the same draws
    EXPECT_NE(odds.find('F'), std::string::npos);
    EXPECT_NE(odds.find('-'), std::string::npos);

    const auto [ad, error] = LoadNow<RewardedAd>("never", 0.2f);
    EXPECT_FALSE(ad);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), ErrorCode::NoFill);
    EXPECT_EQ(error->GetMessage(), "No ad to show.");
}

TEST_F(AdMob, OfflineAndEmptyUnitIdsFailWithTheirOwnErrors) {
    EXPECT_EQ(LoadNow<AppOpenAd>("").second->GetCode(), ErrorCode::InvalidRequest);
    UseProfile(R"({"network": "none"})");
    EXPECT_EQ(LoadNow<RewardedInterstitialAd>("unit").second->GetCode(), ErrorCode::NetworkError);
}

TEST_F(AdMob, ALoadAnswersAfterTheUnitsLatency) {
    UseProfile(R"({"ads": {"units": [{"unit": "slow", "load_latency": 2}]}})");
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("slow", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<LoadAdError>) { ad = a; });
    Run(1.9f);
    EXPECT_FALSE(ad);
    Run(0.2f);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_EQ(ad->GetAdUnitID(), "slow");
    EXPECT_FALSE(ad->GetResponseInfo().response_id.empty());
}

TEST_F(AdMob, AnInterstitialPlaysForItsDurationThenThePlayerClosesIt) {
    UseProfile(R"({"ads": {"default_unit": {"duration": 3, "click": true, "click_after": 1,
                                             "paid": {"micros": 25000, "currency": "EUR", "precision": "Precise"}}}})");
    auto ad = LoadNow<InterstitialAd>("inter").first;
    ASSERT_TRUE(ad);
    Journal journal;
    Watch(*ad, journal);
    const double shown_at = Time::unscaledTimeAsDouble();
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd());
    Run(2.9f);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"opened", "impression", "paid 25000 EUR", "clicked"}));
    EXPECT_NEAR(journal.At("clicked") - shown_at, 1.0, 0.05);
    Run(0.2f);
    ASSERT_EQ(journal.events.back(), "closed");
    EXPECT_NEAR(journal.At("closed") - shown_at, 3.0, 0.05);

    ad->Show();  // an ad is shown once
    Run(0.1f);
    EXPECT_EQ(journal.events.back(), "failed " + std::to_string(ShowErrorCode::AdReused));
}

TEST_F(AdMob, TheRewardIsEarnedOnlyWhenTheAdRanToItsEnd) {
    UseProfile(R"({"ads": {"units": [
        {"unit": "complete", "show": "complete", "duration": 2, "reward": {"type": "money", "amount": 500}},
        {"unit": "skip", "show": "skip", "duration": 2, "skip_after": 0.5},
        {"unit": "fail", "show": "fail", "show_error": "Activity gone."}]}})");
    for (const std::string unit : {"complete", "skip", "fail"}) {
        auto rewarded = LoadNow<RewardedAd>(unit).first;
        ASSERT_TRUE(rewarded);
        Journal journal;
        Watch(*rewarded, journal);
        std::optional<Reward> reward;
        std::string failure;
        rewarded->OnAdFullScreenContentFailed.Subscribe([&](const AdError& e) { failure = e.GetMessage(); });
        rewarded->Show([&](const Reward& r) {
            reward = r;
            journal.Note("reward");
        });
        Run(2.5f);
        if (unit == "complete") {
            ASSERT_TRUE(reward);
            EXPECT_EQ(reward->type, "money");
            EXPECT_EQ(reward->amount, 500);
            EXPECT_EQ(journal.events,
                      (std::vector<std::string>{"opened", "impression", "paid 1000 USD", "reward", "closed"}));
        } else if (unit == "skip") {
            EXPECT_FALSE(reward);
            EXPECT_EQ(journal.events.back(), "closed");
            EXPECT_LT(journal.At("closed") - journal.At("opened"), 0.6);
        } else {
            EXPECT_FALSE(reward);
            EXPECT_EQ(journal.events,
                      (std::vector<std::string>{"failed " + std::to_string(ShowErrorCode::MediationShowError)}));
            EXPECT_EQ(failure, "Activity gone.");
        }
    }
}

TEST_F(AdMob, ADestroyedAdCannotBeShownAndRaisesNothingMore) {
    auto ad = LoadNow<RewardedInterstitialAd>("ri").first;
    ASSERT_TRUE(ad);
    Journal journal;
    Watch(*ad, journal);
    bool rewarded = false;
    ad->Show([&](const Reward&) { rewarded = true; });
    Run(0.1f);
    ad->Destroy();
    Run(2);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"opened", "impression", "paid 1000 USD"}));
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show({});
    Run(0.1f);
    EXPECT_EQ(journal.events.size(), 3u);

    // An ad the network never loaded is not ready.
    auto stray = std::make_shared<AppOpenAd>("stray");
    Journal stray_journal;
    Watch(*stray, stray_journal);
    stray->Show();
    Run(0.1f);
    EXPECT_EQ(stray_journal.events, (std::vector<std::string>{"failed " + std::to_string(ShowErrorCode::AdNotReady)}));
}

TEST_F(AdMob, CallbacksAndHandlersWhoseOwnerIsGoneDoNothing) {
    auto* go = GameObject::Create("ads");
    auto* owner = go->AddComponent<Owner>();
    int loads = 0;
    InterstitialAd::Load("inter", {},
                         Owned(*owner, [&](std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>) { ++loads; }));
    Destroy(go);
    Run(0.5f);
    EXPECT_EQ(loads, 0);

    auto ad = LoadNow<InterstitialAd>("inter").first;
    auto* listener = GameObject::Create("listener")->AddComponent<Owner>();
    int closes = 0;
    ad->OnAdFullScreenContentClosed.Subscribe(*listener, [&] { ++closes; });
    ad->Show();
    Destroy(&listener->gameObject());
    Run(1.5f);
    EXPECT_EQ(closes, 0);
}

TEST_F(AdMob, AnAdDroppedByTheGameRaisesNothing) {
    auto ad = LoadNow<InterstitialAd>("inter").first;
    int closes = 0;
    ad->OnAdFullScreenContentClosed.Subscribe([&] { ++closes; });
    ad->Show();
    ad.reset();
    Run(1.5f);
    EXPECT_EQ(closes, 0);
}

TEST_F(AdMob, WhatTheGameSendsIsRecorded) {
    AdRequest collapsible;
    collapsible.extras["collapsible"] = "bottom";
    auto ad = LoadNow<InterstitialAd>("ca-app-pub-1/2").first;
    ad->Show();
    ad->Destroy();
    auto banner = BannerView::Create("banner-1", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd(collapsible);
    const auto loads = Records(Channel::Ads, "Load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["format"], "interstitial");
    EXPECT_EQ(loads[0]["unit"], "****-1/2");  // unit ids are recorded masked
    EXPECT_TRUE(loads[0].contains("time"));
    EXPECT_EQ(Records(Channel::Ads, "Show")[0]["unit"], "****-1/2");
    EXPECT_EQ(Records(Channel::Ads, "Destroy").size(), 1u);
    EXPECT_EQ(Records(Channel::Ads, "BannerView.Create")[0]["position"], "Bottom");
    EXPECT_EQ(Records(Channel::Ads, "BannerView.LoadAd")[0]["extras"]["collapsible"], "bottom");
}

// The calls recorded in ads.jsonl from the `from`th record on, without their fields.
std::vector<std::string> CallsFrom(const std::vector<Recorder::Json>& records, size_t from) {
    std::vector<std::string> calls;
    for (size_t i = from; i < records.size(); ++i) calls.push_back(records[i]["call"].get<std::string>());
    return calls;
}

TEST_F(AdMob, WhatTheGameGetsIsRecordedAsItArrives) {
    UseProfile(R"({"ads": {"units": [
        {"unit": "complete", "show": "complete", "duration": 1},
        {"unit": "skip", "show": "skip", "duration": 1, "skip_after": 0.5},
        {"unit": "fail", "show": "fail"},
        {"unit": "never", "fill": "never"}]}})");
    const auto all = [&] { return runtime().recorder().Records(Channel::Ads); };
    struct Case {
        std::string unit;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        {"complete", {"Load", "Loaded", "Show", "Opened", "Impression", "Paid", "Rewarded", "Closed"}},
        {"skip", {"Load", "Loaded", "Show", "Opened", "Impression", "Paid", "Closed"}},
        {"fail", {"Load", "Loaded", "Show", "ShowFailed"}},
        {"never", {"Load", "LoadFailed"}},
    };
    for (const Case& c : cases) {
        const size_t mark = all().size();
        if (auto ad = LoadNow<RewardedAd>(c.unit).first) {
            ad->Show([](const Reward&) {});
            Run(1.5f);
        }
        EXPECT_EQ(CallsFrom(all(), mark), c.calls) << c.unit;
    }
    const auto failed = Records(Channel::Ads, "LoadFailed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]["code"], ErrorCode::NoFill);
    EXPECT_EQ(Records(Channel::Ads, "ShowFailed")[0]["code"], ShowErrorCode::MediationShowError);
    EXPECT_EQ(Records(Channel::Ads, "Paid")[0]["micros"], 1000);

    // A banner's answers and its paid impression (a new banner is on screen from its load on); a banner
    // destroyed before its answer gets none.
    const size_t mark = all().size();
    auto banner = BannerView::Create("complete", AdSize::Banner(), AdPosition::Top);
    banner->LoadAd({});
    Run(0.5f);
    banner->Show();
    Run(0.1f);
    auto empty = BannerView::Create("never", AdSize::Banner(), AdPosition::Top);
    empty->LoadAd({});
    Run(0.5f);
    auto gone = BannerView::Create("complete", AdSize::Banner(), AdPosition::Top);
    gone->LoadAd({});
    gone->Destroy();
    Run(0.5f);
    EXPECT_EQ(CallsFrom(all(), mark),
              (std::vector<std::string>{"BannerView.Create", "BannerView.LoadAd", "BannerView.Loaded", "BannerView.Paid",
                                        "BannerView.Show", "BannerView.Create", "BannerView.LoadAd",
                                        "BannerView.LoadFailed", "BannerView.Create", "BannerView.LoadAd",
                                        "BannerView.Destroy"}));
}

TEST_F(AdMob, DeviceScaleAndSafeWidthComeFromTheProfile) {
    UseProfile(R"({"screen": {"scale": 0, "safe_width_dp": 0}})");
    EXPECT_EQ(MobileAds::Utils::GetDeviceScale(), 0.0f);
    EXPECT_EQ(MobileAds::Utils::GetDeviceSafeWidth(), 0);
    UseProfile(R"({"screen": {"scale": 3, "safe_width_dp": 392}})");
    EXPECT_EQ(MobileAds::Utils::GetDeviceScale(), 3.0f);
    EXPECT_EQ(MobileAds::Utils::GetDeviceSafeWidth(), 392);
}

TEST_F(AdMob, BannerSizesAreInDensityIndependentPixelsAndReportedInPixels) {
    struct Case {
        AdSize size;
        int width, height;
    };
    const Case cases[] = {{AdSize::Banner(), 320, 50},
                          {AdSize::MediumRectangle(), 300, 250},
                          {AdSize::AnchoredAdaptive(AdSize::FullWidth), 411, 64},
                          {AdSize::AnchoredAdaptive(320), 320, 50},
                          {AdSize::AnchoredAdaptive(728), 728, 90}};
    for (const Case& c : cases) {
        auto view = BannerView::Create("b", c.size, AdPosition::Top);
        EXPECT_EQ(view->size().width, c.width);
        EXPECT_EQ(view->size().height, c.height);
        EXPECT_FLOAT_EQ(view->GetWidthInPixels(), c.width * 2.625f);
        EXPECT_FLOAT_EQ(view->GetHeightInPixels(), c.height * 2.625f);
    }
    auto placed = BannerView::Create("m", AdSize::MediumRectangle(), 55, 120);
    EXPECT_EQ(placed->position(), AdPosition::Custom);
    placed->SetPosition(AdPosition::Center);
    EXPECT_EQ(placed->position(), AdPosition::Center);
    placed->SetPosition(10, 20);
    EXPECT_EQ(placed->x(), 10);
    EXPECT_EQ(placed->y(), 20);
    const auto moves = Records(Channel::Ads, "BannerView.SetPosition");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1]["x"], 10);
    EXPECT_EQ(moves[1]["y"], 20);
}

TEST_F(AdMob, ABannerPaysOncePerLoadWhenItIsOnScreen) {
    auto view = BannerView::Create("b", AdSize::Banner(), AdPosition::Bottom);
    int loaded = 0, paid = 0;
    view->OnBannerAdLoaded.Subscribe([&] { ++loaded; });
    view->OnAdPaid.Subscribe([&](const AdValue&) { ++paid; });
    view->Hide();
    view->LoadAd({});
    Run(0.5f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(view->isLoaded());
    EXPECT_EQ(paid, 0);  // hidden: no impression yet
    view->Show();
    Run(0.1f);
    EXPECT_EQ(paid, 1);
    view->Hide();
    view->Show();
    Run(0.1f);
    EXPECT_EQ(paid, 1);
    view->LoadAd({});
    Run(0.5f);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(paid, 2);
}

TEST_F(AdMob, ABannerLoadFailsOrIsReplacedOrIsDestroyed) {
    UseProfile(R"({"ads": {"units": [{"unit": "empty", "fill": "never"}, {"unit": "slow", "load_latency": 1}]}})");
    auto failing = BannerView::Create("empty", AdSize::Banner(), AdPosition::Top);
    std::optional<LoadAdError> error;
    failing->OnBannerAdLoadFailed.Subscribe([&](const LoadAdError& e) { error = e; });
    failing->LoadAd({});
    Run(0.5f);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), ErrorCode::NoFill);
    EXPECT_FALSE(failing->isLoaded());

    auto slow = BannerView::Create("slow", AdSize::Banner(), AdPosition::Top);
    int loaded = 0;
    slow->OnBannerAdLoaded.Subscribe([&] { ++loaded; });
    slow->LoadAd({});
    Run(0.5f);
    slow->LoadAd({});  // replaces the answer still on its way
    Run(1.2f);
    EXPECT_EQ(loaded, 1);

    slow->LoadAd({});
    slow->Destroy();
    Run(1.2f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(slow->isDestroyed());
    EXPECT_FALSE(slow->isVisible());
}

TEST_F(AdMob, ANativeAdHandsOverItsAssetsAndCountsItsImpressionAtTheFirstRegistration) {
    UseProfile(R"({"ads": {"units": [{"unit": "native", "click": true, "click_after": 0.5, "native": {
        "headline": "Drift King", "body": "Race now", "call_to_action": "Play", "advertiser": "Studio",
        "store": "", "price": "", "star_rating": null, "icon": [80, 80], "adchoices": null,
        "images": [[1200, 628], [600, 600]]}}]}})");
    auto loader = AdLoader::Create("native");
    std::shared_ptr<NativeAd> ad;
    int impressions = 0, clicks = 0, paid = 0;
    loader->OnNativeAdLoaded.Subscribe([&](const std::shared_ptr<NativeAd>& a) { ad = a; });
    loader->OnNativeAdImpression.Subscribe([&] { ++impressions; });
    loader->OnNativeAdClicked.Subscribe([&] { ++clicks; });
    loader->LoadAd({});
    Run(0.5f);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->GetHeadlineText(), "Drift King");
    EXPECT_EQ(ad->GetCallToActionText(), "Play");
    EXPECT_TRUE(std::isnan(ad->GetStarRating()));
    ASSERT_TRUE(ad->GetIconTexture());
    EXPECT_EQ(ad->GetIconTexture()->width(), 80);
    EXPECT_FALSE(ad->GetAdChoicesLogoTexture());
    ASSERT_EQ(ad->GetImageTextures().size(), 2u);
    EXPECT_EQ(ad->GetImageTextures()[0]->width(), 1200);
    EXPECT_EQ(ad->GetImageTextures()[0]->height(), 628);
    EXPECT_EQ(ad->GetImageTextures()[0]->pixels().size(), 1200u * 628u);
    ad->OnPaidEvent.Subscribe([&](const AdValue&) { ++paid; });

    Run(1);
    EXPECT_EQ(impressions, 0);  // nothing registered, nothing seen
    auto* headline = GameObject::Create("headline");
    auto* image = GameObject::Create("image");
    EXPECT_FALSE(ad->RegisterIconImageGameObject(nullptr));
    EXPECT_TRUE(ad->RegisterHeadlineTextGameObject(headline));
    EXPECT_EQ(ad->RegisterImageGameObjects({image, nullptr}), 1);
    EXPECT_EQ(ad->registered(NativeAsset::Headline).get(), headline);
    Run(0.1f);
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(paid, 1);
    Run(0.5f);
    EXPECT_EQ(clicks, 1);

    // The answer, the impression, the paid event and the click are on record, each once.
    for (const char* call : {"AdLoader.LoadAd", "AdLoader.Loaded", "NativeAd.Impression", "NativeAd.Paid", "NativeAd.Click"})
        EXPECT_EQ(Records(Channel::Ads, call).size(), 1u) << call;
    EXPECT_EQ(Records(Channel::Ads, "NativeAd.Paid")[0]["micros"], 1000);

    // A tap on a registered object is a click on the ad, until the ad is destroyed.
    auto* area = headline->GetComponent<NativeAdClickArea>();
    ASSERT_TRUE(area);
    area->OnPointerClick({});
    Run(0.1f);
    EXPECT_EQ(clicks, 2);
    ad->Destroy();
    area->OnPointerClick({});
    Run(0.1f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Records(Channel::Ads, "NativeAd.Click").size(), 2u);
    EXPECT_FALSE(ad->RegisterBodyTextGameObject(headline));
    const auto registrations = Records(Channel::Ads, "NativeAd.Register");
    ASSERT_EQ(registrations.size(), 5u);
    EXPECT_EQ(registrations[0]["accepted"], false);
    EXPECT_EQ(registrations[1]["object"], "headline");
    EXPECT_EQ(registrations[1]["asset"], "headline");
}

TEST_F(AdMob, ANativeLoadFailsOrGoesNowhereOnceTheLoaderIsGone) {
    UseProfile(R"({"ads": {"units": [{"unit": "none", "fill": "never"}]}})");
    auto failing = AdLoader::Create("none");
    std::optional<LoadAdError> error;
    failing->OnAdFailedToLoad.Subscribe([&](const LoadAdError& e) { error = e; });
    failing->LoadAd({});
    Run(0.5f);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), ErrorCode::NoFill);
    ASSERT_EQ(Records(Channel::Ads, "AdLoader.Failed").size(), 1u);
    EXPECT_EQ(Records(Channel::Ads, "AdLoader.Failed")[0]["code"], ErrorCode::NoFill);

    auto loader = AdLoader::Create("native");
    int loaded = 0;
    loader->OnNativeAdLoaded.Subscribe([&](const std::shared_ptr<NativeAd>&) { ++loaded; });
    loader->LoadAd({});
    loader.reset();
    Run(0.5f);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(Records(Channel::Ads, "AdLoader.Loaded").empty());
}

}  // namespace
