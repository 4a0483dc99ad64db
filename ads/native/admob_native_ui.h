#pragma once
// An AdMob native ad drawn into the game's own UI: loads an ad, copies its texts and pictures into the
// panel's labels and images, registers them back with the network (which counts the impression and
// the clicks), and reloads on a timer, after failures and after a click. It starts itself, obeys the
// remote switch for native ads and the player's VIP and removed-ads flags, and keeps a click and an
// impression counter per placement and item in the stored settings.
//
// The network raises the ad's events on its own thread; each handler only queues its work, so all of
// the component runs on the main thread.
#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "ads/types/ad_types.h"
#include "foundation/state/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "platform/sdk/admob_native_ad.h"

namespace engine {
class AspectRatioFitter;
class BoxCollider;
class Image;
class Text;
}  // namespace engine

class AdmobNativeUI : public engine::Behaviour {
public:
    std::string TAG = "ADMOB NATIVE ";
    // The unit ids are the scene's settings (set where the panel is built).
    std::string _adUnitIdAndroid;
    std::string _adUnitIdIPhone;
    std::string placementName = "default";
    // Follows the game state.
    std::string itemName = "default";
    Base::Ads::AdType adType = Base::Ads::AdType::Native;
    bool autoLoadOnStart = false;
    bool isAutoReload = false;
    int timeAutoReload = 15;
    int timeAutoReloadDelay = 5;
    bool isShowOnLoaded = true;
    bool onClickReload = true;
    std::function<void()> onClick;
    engine::Event<> onClickEventList;
    // Loads the network's published native test unit.
    bool isTest = false;

    // The panel and its elements (editor references).
    engine::Ref<engine::GameObject> containter;
    engine::Ref<engine::Text> adHeadLine;
    int adHeadLineMaxLenght = 24;
    std::string adHeadLineDefault;
    engine::Ref<engine::Text> advertiser;
    engine::Ref<engine::Text> adBody;
    int adBodyMaxLenght = 256;
    engine::Ref<engine::Image> adIcon;
    std::shared_ptr<engine::Sprite> adIconSprite;
    engine::Ref<engine::AspectRatioFitter> adIconAspectRatioFitter;
    std::pair<int, int> iconMaxSize{50, 50};
    engine::Ref<engine::Image> adChoice;
    engine::Ref<engine::Image> adImage;
    std::shared_ptr<engine::Sprite> adImageSprite;
    engine::Ref<engine::AspectRatioFitter> adImageAspectRatioFitter;
    engine::Ref<engine::BoxCollider> adImageCollider;
    std::pair<int, int> adImageMaxSize{200, 200};
    engine::Ref<engine::GameObject> callToAction;
    engine::Ref<engine::Text> callToActionText;
    engine::Ref<engine::GameObject> installGroup;
    engine::Ref<engine::Image> starRatingFill;
    engine::Ref<engine::Text> store;
    engine::Ref<engine::Text> price;

    std::shared_ptr<engine::sdk::admob::NativeAd> nativeAd;
    std::shared_ptr<engine::sdk::admob::AdLoader> adLoader;
    int reloadMax = 3;
    int reloadCount = 0;
    // Seconds on the monotonic real clock; minus infinity: never.
    double timeStartLoad = -std::numeric_limits<double>::infinity();
    double lastTimeLoaded = -std::numeric_limits<double>::infinity();
    // Seconds a shown ad is kept before it may be replaced.
    double timeToReload = 30;
    Base::Ads::AdResult onResult;

    Base::Ads::AdEvent status() const { return _status; }
    void Setstatus(Base::Ads::AdEvent value);
    std::string adUnitId() const;
    void SetadUnitId(std::string id);

    // Stored counters of the current placement and item.
    float totalClick() const;
    void SettotalClick(float value);
    float totalShowSuccess() const;
    void SettotalShowSuccess(float value);
    float clickRate() const { return totalClick() / totalShowSuccess(); }

    // Loads, or shows an ad already loaded; also the target of the delayed reloads.
    void LoadAd();
    // Draws the loaded ad into the panel.
    void ShowAd();
    // A load with a time-out that reports to `result`.
    engine::Routine DOLoadAd(Base::Ads::AdResult result, std::string id, std::string placement, std::string item,
                             float timeOut, bool showOnLoaded, bool autoReload);
    // Hides the panel, puts back the default pictures and lets go of the ad and its loader.
    void DestroyAd();
    void CancelReloadAd();
    // "LoadAd" after `seconds` of game time.
    void DelayReloadAd(float seconds);
    // Rescales the texture in place (bilinear) and returns it.
    static std::shared_ptr<engine::Texture2D> Resize(std::shared_ptr<engine::Texture2D> texture, int newWidth,
                                                     int newHeight);

    void OnVIPChanged(bool isVip);
    void OnRemovedAdsChanged(bool isRemoveAds);
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Log(const std::string& message) const;
    void LogWarning(const std::string& message) const;
    void LogError(const std::string& message) const;
    std::string Prefix() const;
    void Refuse();
    void ReportResult(Base::Ads::AdEvent event, bool drop);
    void SubscribeLoader();
    void SubscribePaid();
    void OnNativeAdLoaded(const std::shared_ptr<engine::sdk::admob::NativeAd>& ad);
    void OnNativeAdFailedToLoad(const engine::sdk::admob::LoadAdError& error);
    void OnNativeAdClicked();
    void OnPaidEvent(const engine::sdk::admob::AdValue& value);
    engine::Routine StartLoad();

    // Drawing, step by step.
    void ShowIcon();
    void ShowTexts();
    void ShowAdChoice();
    void ShowImage();
    void RegisterAssets();
    void ShowInstallGroup();

    Base::Ads::AdEvent _status = Base::Ads::AdEvent::None;
    // The ad whose paid event is subscribed: once per ad, however often it is drawn.
    std::weak_ptr<engine::sdk::admob::NativeAd> paidSubscribed_;
    engine::Subscription vipChanged_;
    engine::Subscription removedAdsChanged_;
    engine::Subscription gameStateChanged_;
};
