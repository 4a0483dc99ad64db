// A native ad drawn into the game's UI: loaded, drawn and registered, its texts cut and capitalised by
// code point into plain-text labels, its paid impression counted once, reloaded on time, after a
// click and after failed loads, refused for VIP players and with the remote switch off, and safe when
// its owner goes before the network answers.
#include <cmath>

#include "ads/native/admob_native_ui.h"
#include "foundation/state/game_state_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/image.h"
#include "platform/ui/size_fitters.h"
#include "platform/ui/text.h"
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

using engine::GameObject;

class NativeUi : public AdsWorld {
protected:
    void SetUp() override {
        GiveConsent();
        MakeManager();
        // The remote switch has to be on before a test loads an ad, since with it off a load is
        // answered Cancel. It is set after MakeManager, on the config the core holds by then.
        AdsManager::core.gameConfig->adUseNative = true;
    }

    // The component on an object of its own, its panel a child, with every element the panel has.
    AdmobNativeUI& Make(const std::function<void(AdmobNativeUI&)>& setup = {}) {
        // The scope lasts until Make returns, so it covers the wiring of all the fields below as
        // well as the test's own setup.
        engine::ConstructionScope scope;
        GameObject* object = GameObject::Create("Native");
        ui = object->AddComponent<AdmobNativeUI>();
        ui->_adUnitIdAndroid = "unit/native-1";
        GameObject* panel = GameObject::Create("Panel", &object->transform());
        ui->containter = panel;
        auto child = [panel](const char* name) { return GameObject::Create(name, &panel->transform()); };
        ui->adHeadLine = child("Headline")->AddComponent<engine::Text>();
        ui->adBody = child("Body")->AddComponent<engine::Text>();
        ui->advertiser = child("Advertiser")->AddComponent<engine::Text>();
        // The default pictures are kept in the component's fields, so a test can compare the
        // sprite on show with them to tell whether a network picture replaced it.
        ui->adIconSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4, "DefaultIcon"));
        ui->adIcon = child("Icon")->AddComponent<engine::Image>();
        ui->adIconAspectRatioFitter = ui->adIcon->gameObject().AddComponent<engine::AspectRatioFitter>();
        ui->adImageSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 4, "DefaultImage"));
        ui->adImage = child("Image")->AddComponent<engine::Image>();
        ui->adImageAspectRatioFitter = ui->adImage->gameObject().AddComponent<engine::AspectRatioFitter>();
        ui->adChoice = child("AdChoices")->AddComponent<engine::Image>();
        ui->callToAction = child("CallToAction");
        ui->callToActionText = GameObject::Create("Label", &ui->callToAction->transform())->AddComponent<engine::Text>();
        ui->installGroup = child("InstallGroup");
        ui->store = GameObject::Create("Store", &ui->installGroup->transform())->AddComponent<engine::Text>();
        ui->price = GameObject::Create("Price", &ui->installGroup->transform())->AddComponent<engine::Text>();
        ui->starRatingFill = GameObject::Create("Stars", &ui->installGroup->transform())->AddComponent<engine::Image>();
        // setup runs last, so a test can override any field set above while the construction scope
        // is still open.
        if (setup) setup(*ui);
        return *ui;
    }

    // The native assets of every unit.
    void UseNative(const std::string& native, const std::string& unit = "") {
        // unit is pasted in front of the "native" key, so a value given for it has to end with a
        // comma to keep the JSON valid.
        UseProfile(R"({"ads": {"default_unit": {)" + unit + R"("native": )" + native + "}}}");
    }
    // This counts each load request since the test began, over all components, so a test that
    // makes several has to allow for the earlier ones.
    size_t Loads() { return Records(Channel::Ads, "AdLoader.LoadAd").size(); }
    bool PanelShown() { return ui->containter->activeSelf(); }

    // A Ref turns false once its object is destroyed, which lets a test check that the component
    // is gone without touching freed memory. Each call to Make points it at the new component.
    engine::Ref<AdmobNativeUI> ui;
};

TEST_F(NativeUi, ALoadedAdIsDrawnIntoThePanelRegisteredWithTheNetworkAndItsPaidImpressionCounted) {
    UseNative(R"({"headline": "Drift Kings of the Night City", "body": ")" + std::string(256, 'b') +
              R"(", "call_to_action": "Install now", "advertiser": "Studio", "store": "Google Play", "price": "",
                 "star_rating": 4.5, "icon": [80, 80], "adchoices": [20, 20], "images": [[1200, 628]]})");
    Make([](AdmobNativeUI& native) {
        native.adImageCollider = native.adImage->gameObject().AddComponent<engine::BoxCollider>();
    });
    // The height is set before the load, because it is read when the ad is drawn and ends up as
    // the collider's height.
    AdsManager::core.gameConfig->SetadUseNativeBannerHeight(150);
    Frames(1);
    EXPECT_FALSE(PanelShown());
    ui->LoadAd();
    Run(0.5f);

    EXPECT_TRUE(PanelShown());
    // The limit is 24 code points, and "Drift Kings of the Night" is exactly 24, so " City" is
    // dropped and the dots are added after the cut.
    EXPECT_EQ(ui->adHeadLine->text(), "DRIFT KINGS OF THE NIGHT...");
    EXPECT_EQ(ui->adBody->text(), std::string(256, 'b'));  // at the limit: in full
    EXPECT_EQ(ui->callToActionText->text(), "INSTALL NOW");
    EXPECT_EQ(ui->advertiser->text(), "Studio");
    EXPECT_EQ(ui->store->text(), "Google Play");
    // The network sent an empty price, which is shown as FREE.
    EXPECT_EQ(ui->price->text(), "FREE");
    EXPECT_TRUE(ui->installGroup->activeSelf());
    // The fill is the rating over five stars: 4.5 / 5 = 0.9.
    EXPECT_FLOAT_EQ(ui->starRatingFill->fillAmount(), 0.9f);
    EXPECT_TRUE(ui->adChoice->gameObject().activeSelf());
    const auto& icon = ui->adIcon->sprite()->texture();
    // The 80 x 80 icon is scaled down to a height of 50.
    EXPECT_EQ(std::pair(icon->width(), icon->height()), std::pair(50, 50));
    const auto& image = ui->adImage->sprite()->texture();
    // Scaled to a height of 200, the width is 1200 * 200 / 628 = 382.2, cut to 382.
    EXPECT_EQ(std::pair(image->width(), image->height()), std::pair(382, 200));
    EXPECT_EQ(image->name(), "adImageTexture_1200x628_unit/native-1");
    // The ratio has to come from the source size. The scaled texture gives 382 / 200 = 1.91
    // against 1.9108, a difference larger than the tolerance allows.
    EXPECT_NEAR(ui->adImageAspectRatioFitter->aspectRatio(), 1200.0f / 628.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ui->adImageCollider->size().y, 150);  // the remote banner height

    const auto registrations = Records(Channel::Ads, "NativeAd.Register");
    // The count is checked first, because the loop below would pass with no records at all.
    EXPECT_EQ(registrations.size(), 9u);
    for (const Json& r : registrations) EXPECT_TRUE(r["accepted"].get<bool>()) << r.dump();
    EXPECT_EQ(Records(Channel::Ads, "NativeAd.Impression").size(), 1u);
    EXPECT_EQ(ui->status(), AdEvent::ShowSuccess);
    // The key ends in the placement and the item, which are both "default" as this test sets
    // neither.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("totalShowSuccess_default_default"), 1.001f);
    EXPECT_EQ(Records(Channel::Attribution, "AdRevenue.logAdRevenue").size(), 1u);
    for (const char* event : {"ad_native_loadrequest", "ad_native_loadavaiable", "ad_native_show", "ad_native_showsuccess"})
        EXPECT_EQ(CountEvent(event), 1) << event;
}

// One headline as the network sends it and as the label has to show it. A fixed headline replaces
// the network's and keeps its own case, as "Play today" does in the last row.
struct TextCase {
    const char* name;
    std::string headline;
    std::string headlineDefault;
    std::string shown;
};

TEST_F(NativeUi, HeadlinesAreCutAndCapitalisedByCodePointIntoLabelsThatShowTagsAsText) {
    const std::string e = "\xC3\xA9", E = "\xC3\x89";  // é, É: two bytes each
    std::string accented = "a", accentedShown = "A";
    // The headline is "a" and 29 accents, 30 code points in 59 bytes. Cut at 24 code points it
    // keeps "a" and 23 accents, which is what accentedShown spells in capitals.
    for (int i = 0; i < 29; ++i) accented += e;  // a byte cut at 24 would split an é
    for (int i = 0; i < 23; ++i) accentedShown += E;
    const std::vector<TextCase> cases = {
        {"ascii at the limit", std::string(24, 'x'), "", std::string(24, 'X')},
        {"accents over the limit", accented, "", accentedShown + "..."},
        {"cyrillic", "\xD0\xB3\xD0\xBE\xD0\xBD\xD0\xBA\xD0\xB0", "", "\xD0\x93\xD0\x9E\xD0\x9D\xD0\x9A\xD0\x90"},
        {"an emoji kept", "\xF0\x9F\x8F\x8E race", "", "\xF0\x9F\x8F\x8E RACE"},
        {"tags", "<b>win</b> <i>big</i>", "", "<B>WIN</B> <I>BIG</I>"},
        {"a fixed headline wins", "Drift", "Play today", "Play today"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseNative(Json{{"headline", c.headline}, {"body", "<i>" + accented + "</i>"}}.dump());
        Make([&c](AdmobNativeUI& native) {
            native.adHeadLineDefault = c.headlineDefault;
            // With a limit of ten, the body keeps "<i>" (3), "a" (1) and six accents, and the
            // closing tag falls away with the rest.
            native.adBodyMaxLenght = 10;
        });
        ui->LoadAd();
        Run(0.5f);
        EXPECT_EQ(ui->adHeadLine->text(), c.shown);
        // text() and displayedText() agree only while tags are not interpreted. With rich text on,
        // the "tags" row would lose its tags on screen.
        EXPECT_EQ(ui->adHeadLine->displayedText(), c.shown);
        EXPECT_FALSE(ui->adHeadLine->supportRichText);
        // The body keeps its case and is cut after ten code points, tags and all.
        EXPECT_EQ(ui->adBody->displayedText(), "<i>a" + e + e + e + e + e + e + "...");
        // The object is removed at once, so the component of one row is not still running when the
        // next row makes its own.
        engine::DestroyImmediate(&ui->gameObject());
    }
}

TEST_F(NativeUi, APaidImpressionCountsOnceHoweverOftenTheAdIsDrawn) {
    // With this off, a loaded ad waits at LoadAvaiable, so the test itself decides how often it is
    // drawn.
    Make([](AdmobNativeUI& native) { native.isShowOnLoaded = false; });
    ui->LoadAd();
    Run(0.5f);
    ASSERT_EQ(ui->status(), AdEvent::LoadAvaiable);
    ui->ShowAd();
    ui->ShowAd();
    Run(0.5f);
    // Two draws of the same loaded ad give one paid record, one revenue report and one addition to
    // the total, all from a single load.
    EXPECT_EQ(Records(Channel::Ads, "NativeAd.Paid").size(), 1u);
    EXPECT_FLOAT_EQ(ui->totalShowSuccess(), 1.001f);
    EXPECT_EQ(Records(Channel::Attribution, "AdRevenue.logAdRevenue").size(), 1u);
    EXPECT_EQ(Loads(), 1u);
}

TEST_F(NativeUi, ItLoadsAfterItsStartDelayAndReloadsAPaidAdOnlyOnceItsTimeHasPassed) {
    Make([](AdmobNativeUI& native) {
        native.autoLoadOnStart = true;
        native.isAutoReload = true;
        native.timeAutoReloadDelay = 5;
    });
    AdsManager::core.gameConfig->SetadUseNativeTimeReLoad(12.7f);
    // At 4.9 s the 5 s start delay has not passed. By 5.4 s the ad is loaded, drawn and paid.
    Run(4.9f);
    EXPECT_EQ(Loads(), 0u);
    Run(0.5f);
    ASSERT_EQ(Loads(), 1u);
    ASSERT_EQ(ui->status(), AdEvent::ShowSuccess);
    EXPECT_DOUBLE_EQ(ui->timeToReload, 12);  // the remote time, in whole seconds

    ui->LoadAd();  // a paid ad stays until its time
    EXPECT_EQ(Loads(), 1u);
    Run(12.5f);  // the reload is due 13 s after the load
    EXPECT_EQ(Loads(), 1u);
    Run(0.5f);
    // An ASSERT, because loads[1] is read below and would be out of range if the reload had not
    // happened.
    ASSERT_EQ(Loads(), 2u);
    const auto loads = Records(Channel::Ads, "AdLoader.LoadAd");
    // The interval runs from the moment the first ad arrived, not from its request, so the load
    // latency is not part of the 13 seconds.
    EXPECT_NEAR(loads[1]["time"].get<double>() - Records(Channel::Ads, "AdLoader.Loaded")[0]["time"].get<double>(), 13,
                0.05);
    EXPECT_EQ(Records(Channel::Ads, "NativeAd.Destroy").size(), 1u);  // the old ad let go
}

TEST_F(NativeUi, AClickIsCountedForThePlacementAndItemOfTheMomentAndLoadsANewAdHalfASecondLater) {
    UseProfile(R"({"ads": {"default_unit": {"click": true, "click_after": 0.5}}})");
    engine::GameObject::Create("GameState")->AddComponent<Base::GameStateManager>();
    int clicks = 0, listed = 0;
    Make([&](AdmobNativeUI& native) {
        native.placementName = "home";
        // A click has two listeners, a single callback and an event list, and each has to be
        // called once.
        native.onClick = [&clicks] { ++clicks; };
        native.onClickEventList += [&listed] { ++listed; };
    });
    // The state changes after the component exists, and the item name has to follow it. The click
    // is then saved under home_Play, and the key with the default item is never written.
    Base::GameStateManager::SetCurrentState(Base::GameState::Play);
    EXPECT_EQ(ui->itemName, "Play");
    ui->LoadAd();
    Run(0.3f);
    EXPECT_EQ(clicks, 0);
    Run(0.5f);  // clicked 0.5 s after the impression
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(Records(Channel::Ads, "NativeAd.Click").size(), 1u);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("totalClick_home_Play"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("totalClick_home_default"));
    // The click came between 0.3 and 0.8 s, so a reload half a second later falls between 0.8 and
    // 1.3 s: not yet here, but done after the next 0.6 s.
    EXPECT_EQ(Loads(), 1u);
    Run(0.6f);
    EXPECT_EQ(Loads(), 2u);
}

TEST_F(NativeUi, WithoutFillTheAdRetriesAfter15And30And45SecondsThenWaits) {
    UseProfile(R"({"ads": {"formats": {"native": {"fill": "never"}}}})");
    std::vector<Answer> answers;
    Make([](AdmobNativeUI& native) { native.isAutoReload = true; });
    ui->onResult = Recorder(answers);
    ui->LoadAd();
    Run(0.5f);
    EXPECT_EQ(ui->status(), AdEvent::LoadNotAvaiable);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(answers, (std::vector<Answer>{{AdEvent::LoadNotAvaiable, AdType::Native}}));
    std::vector<size_t> loads;
    // Counted from the first load, the checks fall at 14.5, 16.5, 44.5, 46.5, 89.5, 91.5 and 191.5
    // s. The retries are due near 15, 15 + 30 = 45 and 45 + 45 = 90 s, so each is caught just
    // before and just after, and the last wait shows that no fourth follows.
    for (float wait : {14.0f, 2.0f, 28.0f, 2.0f, 43.0f, 2.0f, 100.0f}) {
        Run(wait);
        loads.push_back(Loads());
    }
    EXPECT_EQ(loads, (std::vector<size_t>{1, 2, 2, 3, 3, 4, 4}));
    // The first load and its three retries all fail, which makes four.
    EXPECT_EQ(Records(Channel::Ads, "AdLoader.Failed").size(), 4u);
    EXPECT_FALSE(ui->nativeAd);
}

TEST_F(NativeUi, AnOwnerGoneBeforeTheNetworkAnswersGetsNothingAndAnInactiveOneLetsTheAdGo) {
    bool answered = false;
    Make();
    // The coroutine runs on the component itself, so destroying the object ends it before the
    // network answers, and the callback is never called.
    ui->StartCoroutine(ui->DOLoadAd([&answered](AdEvent, AdType) { answered = true; }, "", "", "", 5, true, true));
    engine::Destroy(&ui->gameObject());
    Run(1.0f);
    EXPECT_FALSE(ui);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(Records(Channel::Ads, "AdLoader.Loaded").empty());
    EXPECT_TRUE(Records(Channel::Ads, "NativeAd.Register").empty());

    Make();
    ui->LoadAd();
    engine::LogCapture log;
    // Here the object still exists, so unlike in the first half the ad does arrive. It has to be
    // logged and let go, because there is no active panel to draw it into.
    ui->gameObject().SetActive(false);
    Run(0.5f);
    EXPECT_TRUE(log.Contains("OnNativeAdLoaded BUT gameObject is missing or destroyed"));
    EXPECT_FALSE(ui->nativeAd);
    EXPECT_TRUE(Records(Channel::Ads, "NativeAd.Register").empty());
}

TEST_F(NativeUi, AVipPlayerLosesTheAdAndThePanelComesBackWithItsDefaultPicturesWhenVipEnds) {
    Make();
    ui->LoadAd();
    Run(0.5f);
    ASSERT_TRUE(PanelShown());
    AdsManager::UserData()->SetisVIP(true);
    // No frame runs between the setter and this check, so the panel has to react to the VIP change
    // itself and not on a later update.
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ui->nativeAd);
    EXPECT_EQ(Records(Channel::Ads, "NativeAd.Destroy").size(), 1u);

    std::vector<Answer> answers;
    ui->onResult = Recorder(answers);
    ui->LoadAd();
    EXPECT_EQ(ui->status(), AdEvent::Cancel);
    // Both recorders write into the same list: LoadAd reports Cancel through onResult, and
    // DOLoadAd then answers its own callback with ShowNotTime.
    ui->StartCoroutine(ui->DOLoadAd(Recorder(answers), "", "", "", 5, true, false));
    EXPECT_EQ(answers, (std::vector<Answer>{{AdEvent::Cancel, AdType::Native}, {AdEvent::ShowNotTime, AdType::Native}}));

    AdsManager::UserData()->SetisVIP(false);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(ui->adIcon->sprite(), ui->adIconSprite);
    EXPECT_EQ(ui->adImage->sprite(), ui->adImageSprite);
    // The end of VIP brings back only the panel. The ad was destroyed, so the default pictures
    // show, and no new load is started.
    EXPECT_EQ(Loads(), 1u);
}

TEST_F(NativeUi, WithTheRemoteSwitchOffNothingLoadsAndASlowLoadTimesOut) {
    AdsManager::core.gameConfig->adUseNative = false;
    std::vector<Answer> answers;
    Make();
    // The answer is checked before any frame runs, so the refusal has to come in the coroutine's
    // first step.
    ui->StartCoroutine(ui->DOLoadAd(Recorder(answers), "", "", "", 5, true, false));
    EXPECT_EQ(answers, (std::vector<Answer>{{AdEvent::Cancel, AdType::Native}}));
    EXPECT_EQ(Loads(), 0u);

    AdsManager::core.gameConfig->adUseNative = true;
    UseProfile(R"({"ads": {"default_unit": {"load_latency": 3}}})");
    answers.clear();
    // The limit is 1 s and the network takes 3, so at 1.5 s the caller has heard the timeout while
    // the network's answer is still to come.
    ui->StartCoroutine(ui->DOLoadAd(Recorder(answers), "unit/other", "pause", "menu", 1, true, false));
    Run(1.5f);
    EXPECT_EQ(answers, (std::vector<Answer>{{AdEvent::LoadTimeOut, AdType::Native}}));
    // Unit ids are recorded masked, with only their last four characters: "unit/other" becomes
    // "****ther".
    EXPECT_EQ(Records(Channel::Ads, "AdLoader.LoadAd").back()["unit"], "****ther");
    EXPECT_EQ(ui->placementName, "pause");
}

TEST_F(NativeUi, AnAdWithoutPicturesKeepsTheDefaultsAndAFlatDefaultImageGivesNoEndlessRatio) {
    UseNative(R"({"icon": null, "adchoices": null, "images": [], "star_rating": null})");
    Make([](AdmobNativeUI& native) {
        // The sprite's rect is 8 wide and 0 high, so a plain width over height would divide by
        // zero.
        native.adImageSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 4), {0, 0, 8, 0});
    });
    ui->LoadAd();
    Run(0.5f);
    EXPECT_EQ(ui->adIcon->sprite(), ui->adIconSprite);
    EXPECT_EQ(ui->adImage->sprite(), ui->adImageSprite);
    EXPECT_FALSE(ui->adChoice->gameObject().activeSelf());
    EXPECT_TRUE(std::isfinite(ui->adIconAspectRatioFitter->aspectRatio()));
    // An ad without a rating gets a fixed fill of 0.85 and not an empty row of stars.
    EXPECT_FLOAT_EQ(ui->starRatingFill->fillAmount(), 0.85f);
    EXPECT_EQ(ui->status(), AdEvent::ShowSuccess);
}

TEST_F(NativeUi, ALongThinPictureOverTheLimitIsKeptAsItCameRatherThanEnlarged) {
    // Scaled to the limit's height, an 8192 x 1 picture would come out 1638400 x 200.
    UseNative(R"({"icon": [4000, 2], "images": [[8192, 1]]})");
    Make();
    ui->LoadAd();
    Run(0.5f);
    const auto& image = ui->adImage->sprite()->texture();
    EXPECT_EQ(std::pair(image->width(), image->height()), std::pair(8192, 1));
    // The icon is too wide but only 2 high. Scaled to the icon height of 50 it would grow to
    // 100000 x 50, so it too is left as it is.
    const auto& icon = ui->adIcon->sprite()->texture();
    EXPECT_EQ(std::pair(icon->width(), icon->height()), std::pair(4000, 2));
    EXPECT_EQ(ui->status(), AdEvent::ShowSuccess);
}

}  // namespace
}  // namespace ads_test
