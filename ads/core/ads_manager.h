#pragma once
// The one entry point through which the game asks for ads: a component on a persistent object and a
// static facade over its single registered instance. It starts the configured networks, gates
// interstitial and rewarded requests (player status, level, pacing, the interstitial-to-rewarded
// ratio, a pending request), routes them between networks with backups, keeps the status of every
// ad and reports it, places banners and medium rectangles, and shows an app-open ad when the app
// comes back from the background.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/core/ads_analytics.h"
#include "ads/types/ad_types.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/sdk/admob_types.h"
#include "platform/sdk/device_profile.h"
#include "platform/ui/rect_transform.h"

namespace Base::Ads {

class AdsSettings;
class AdsToast;
class IronHelper;
class MaxHelper;
class AdmobHelper;
class AdsBannerArea;

// The state of the ads core for the run (put back only by a new run, or a test).
struct AdsCoreState {
    std::shared_ptr<AdsSettings> settingsAds;
    std::shared_ptr<::UserData> userData = std::make_shared<::UserData>();
    std::shared_ptr<::GameConfig> gameConfig = FallbackConfig();
    // Seconds on the monotonic real clock; none until first used (then start minus 600 s).
    std::optional<double> lastTimeShowAd;
    bool isTimeToShowAds = true;
    bool isTimeToShowAdOpen = true;
    bool interToReward = false;
    bool TestForceBackup = false;
    bool IsInit = false;
    int TotalInterSuccess = 0;
    int TotalRewardSuccess = 0;
    int TotalSuccess = 0;
    AdEvent LastAdEvent = AdEvent::None;
    AdType LastAdType = AdType::Inter;
    AdMediation LastMediation = AdMediation::NONE;
    engine::sdk::NetworkReachability internetStatus = engine::sdk::NetworkReachability::NotReachable;
    bool IsShowBannerRequest = false;
    bool IsShowMrecRequest = false;
    BannerPos lastMrecPos = BannerPos::None;
    std::pair<int, int> lastOffsetPosition{0, 0};
    std::vector<engine::Ref<AdsBannerArea>> AdsBannerAreaList;
    // Revenue report state.
    std::string ad_network;
    double revenue = 0;
    std::string ad_unit_name;
    std::string ad_format;
    std::string country;
    double lifetime_revenue = 0;
    std::string currency = "USD";
    static std::shared_ptr<::GameConfig> FallbackConfig();
};

class AdsManager : public engine::Behaviour {
public:
    static constexpr std::string_view kResourceName = "AdsManager";

    // (kind, status, placement, item)
    using AdsDelegate = engine::Event<AdType, AdEvent, std::string, std::string>;

    // Editor references on the same object.
    engine::Ref<AdsToast> adsToast;
    engine::Ref<IronHelper> iron;
    engine::Ref<MaxHelper> max;
    engine::Ref<AdmobHelper> admob;
    bool isDebug = false;
    engine::Ref<engine::RectTransform> parentTransform;

    using CoreState = AdsCoreState;
    inline static CoreState core;
    inline static engine::Ref<AdsManager> instance;
    inline static AdsDelegate OnStateChanged;

    // --- The caller contract ---
    static void ShowInterstitial(AdResult callback, std::string placementName, std::string itemName,
                                 bool forceToShow = false);
    static void ShowVideoReward(AdResult callback, std::string placementName, std::string itemName);
    static void ShowMrec(BannerPos position, std::pair<int, int> offset);
    static void HideMrec();
    static void InitBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    // The banner-area update sequence (run on the instance).
    static engine::Routine UpdateBannerArea();
    static void StartBannerAreaUpdate();

    static bool IsNotShowAds();
    static bool IsTimeToShowAds();
    static bool IsTimeToShowAdOpen();
    static bool InterIsReady();
    static bool RewardIsReady();
    // Seconds on the monotonic real clock.
    static double LastTimeShowAd();
    static void SetLastTimeShowAd(double seconds);
    static double Now();

    static bool IsInit() { return core.IsInit; }
    static int TotalInterSuccess() { return core.TotalInterSuccess; }
    static int TotalRewardSuccess() { return core.TotalRewardSuccess; }
    static int TotalSuccess() { return core.TotalSuccess; }
    static AdEvent LastAdEvent() { return core.LastAdEvent; }
    static AdType LastAdType() { return core.LastAdType; }
    static AdMediation LastMediation() { return core.LastMediation; }
    static bool IsShowBannerRequest() { return core.IsShowBannerRequest; }
    static bool IsShowMrecRequest() { return core.IsShowMrecRequest; }
    static bool TestForceBackup() { return core.TestForceBackup; }

    static void Init(bool initBanner);
    static engine::Routine DOInit(bool initBanner);
    // Makes sure an instance exists: instantiates the "AdsManager" prefab when none is registered.
    static void CheckInstance();
    static std::shared_ptr<AdsSettings> SettingsAds();
    static void SetSettingsAds(std::shared_ptr<AdsSettings> settings);
    static const std::vector<AdMediation>& AdsNetwork();
    static AdMediation DefaultMediation();
    static AdmobHelper* ADMOB();
    static std::shared_ptr<::GameConfig> GameConfig();
    static std::shared_ptr<::UserData> UserData();
    static std::string InternetStatus();
    static int SoftCurrencyByReward();
    static float ScreenRatio();

    static bool IsDebug();
    static void SetIsDebug(bool on);
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text);

    // The ads debug panel's switchboard.
    static void TriggerEvent(std::string_view eventName, bool isOn);

    // --- Status bookkeeping and reports ---
    static void SetStatus(AdType adType, AdEvent adEvent, std::string placementName, std::string itemName,
                          AdMediation mediation, std::string adUnitId);
    static AdParams ParamsBase(AdType adType, std::string_view placementName, std::string_view itemName,
                               AdMediation mediation, std::string_view adUnitId);
    static void LogEvent(AdType adType, std::string eventName, std::optional<AdParams> parameters);
    static void LogEvent(AdType adType, AdEvent adEvent, std::optional<AdParams> parameters);
    static void LogEventTotalAds(AdType adType, std::string placementName, std::string itemName, AdMediation mediation,
                                 std::string adUnitId);
    static void LogAppsFlyer(AdType adType, AdEvent adEvent, std::string placementName, std::string itemName);
    static void LogImpressionData(AdMediation mediation, std::optional<engine::sdk::admob::AdValue> data,
                                  std::string adUnitId = {});

    // --- Routing (after the gates) and the backups it queues ---
    static void RouteInterstitial(AdResult callback, const std::string& placement, const std::string& item);
    static void RouteReward(AdResult callback, const std::string& placement, const std::string& item);
    enum class Backup { Inter, Reward, RewardInter, ResetInter, ResetReward };
    static void QueueBackup(Backup backup);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static void Bookkeep(AdType adType, AdEvent adEvent, const std::string& placementName,
                         const std::string& itemName, AdMediation mediation, const std::string& adUnitId);
    static void RefreshReachability();
    engine::Routine ShowAdOpen();
    // Hides banner and medium rectangle around a full-screen ad and puts back what was requested.
    struct HiddenPlacements {
        bool banner;
        bool mrec;
    };
    static HiddenPlacements HidePlacements();
    static void RestorePlacements(HiddenPlacements hidden);

    engine::Subscription vipChanged_;
    engine::Subscription removedAdsChanged_;
    engine::Subscription debugChanged_;
};

}  // namespace Base::Ads
