#pragma once
// The adapter of the AdMob network, the one network that serves ads in this game. It starts the SDK
// once consent allows ad requests, loads rewarded videos, interstitials and rewarded interstitials
// over each kind's list of unit ids (a waterfall) with timed retries, shows them with the pause
// around the full-screen ad, and drives the banner, the medium rectangle and the app-open ad.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/adapters/ads_base.h"
#include "platform/core/object.h"
#include "platform/sdk/admob_banner_view.h"
#include "platform/sdk/admob_full_screen_ad.h"

class AdmobMrec;

namespace Base::Ads {

class AdmobAppOpen;

class AdmobHelper : public AdsBase<AdmobHelper> {
public:
    inline static float DeviceScale = 0;
    inline static float DeviceSafeWidth = 0;

    bool isInit = false;
    bool isInitializing = false;
    std::shared_ptr<engine::sdk::admob::RewardedAd> rewardedAd;
    int adRewardUnitIdIndex = 0;
    std::vector<std::string> adRewardUnitIdList;
    std::shared_ptr<engine::sdk::admob::InterstitialAd> interstitialAd;
    int adInterAdUnitIdIndex = 0;
    std::vector<std::string> adInterAdUnitIdList;
    std::shared_ptr<engine::sdk::admob::RewardedInterstitialAd> rewardInterAd;
    AdEvent rewardInterStatus = AdEvent::None;
    AdResult onRewardInterShowSuccess;
    std::string rewardInterPlacementName = "DefaultRewardedVideo";
    std::string rewardInterItemName = "Default";
    bool IsInitRewardInter = false;
    int rewardInterReloadMax = 3;
    int rewardInterReloadCount = 0;
    std::string adRewardInterUnitId;
    int adRewardInterUnitIdIndex = 0;
    std::vector<std::string> adRewardInterUnitIdList;
    std::shared_ptr<engine::sdk::admob::BannerView> bannerView;
    bool useCollapsible = false;
    int adBannerAdUnitIdIndex = 0;
    std::vector<std::string> adBannerAdUnitIdList;
    engine::Ref<::AdmobMrec> mRec;
    engine::Ref<AdmobAppOpen> appOpen;

    AdmobHelper() { mediation = AdMediation::ADMOB; }

    AdEvent RewardInterStatus() const { return rewardInterStatus; }
    void SetRewardInterStatus(AdEvent value) {
        Report(rewardInterStatus, value, AdType::RewardInter, rewardInterPlacementName, rewardInterItemName, "");
    }

    // Starts the SDK once consent allows ad requests; `onInitDone` (may be empty) hears whether it is
    // initialised; with `loadOnInitDone` the interstitial and rewarded loads follow.
    engine::Routine DOInit(std::function<void(bool)> onInitDone, bool loadOnInitDone);

    bool RewardIsReady() const { return rewardedAd && rewardedAd->CanShowAd(); }
    bool InterIsReady() const { return interstitialAd && interstitialAd->CanShowAd(); }
    bool RewardInterIsReady() const { return rewardInterAd && rewardInterAd->CanShowAd(); }

    void RewardInit() override;
    void InterInit() override;
    void RewardInterInit();
    void RewardLoad() override;
    void InterLoad() override;
    void RewardInterLoad();
    void RewardOnReady() override;
    void InterOnReady() override;
    void RewardInterOnReady();
    void RewardOnLoadFailed(const engine::sdk::admob::LoadAdError& error);
    void InterOnLoadFailed(const engine::sdk::admob::LoadAdError& error);
    void RewardInterOnLoadFailed(const engine::sdk::admob::LoadAdError& error);

    // Showing: each starts its show sequence on the adapter.
    void ShowVideoRewarded(AdResult callback, std::string placement, std::string item);
    void ShowInterstitial(AdResult callback, std::string placement, std::string item);
    void ShowRewardedInterstitial(AdResult callback, std::string placement, std::string item);
    engine::Routine RewardShow(AdResult callback, std::string placement, std::string item);
    engine::Routine InterShow(AdResult callback, std::string placement, std::string item);
    engine::Routine RewardInterShow(AdResult callback, std::string placement, std::string item);
    void RewardOnShowFailed(const engine::sdk::admob::AdError& error);
    void InterOnShowFailed(const engine::sdk::admob::AdError& error);
    void RewardInterOnShowFailed(const engine::sdk::admob::AdError& error);
    void RewardInterOnClose();

    // Banner.
    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const engine::sdk::admob::LoadAdError& error);

    // Medium rectangle and app-open ad.
    void MrecShow(BannerPos position, std::pair<int, int> offset, std::string placement, std::string item);
    void MrecHide();
    engine::Routine DOShowAppOpen(AdResult callback, std::string placement, std::string item, float timeOut);

    // Queues the placement of a banner view at a position plus an offset (dp) to the main thread.
    static void SetAdCustomPosition(std::shared_ptr<engine::sdk::admob::BannerView> view, BannerPos position,
                                    std::pair<int, int> offset);
    // The top-left corner (dp) of a view of that size at the position, on the screen as it is now.
    static std::pair<int, int> CustomPosition(float widthPixels, float heightPixels, BannerPos position,
                                              std::pair<int, int> offset);

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    struct KindLoad;
    void Load(const KindLoad& kind, std::vector<std::string>& list, int& index, std::string& unitId);
    std::string LoadUnitId(std::vector<std::string>& list, int& index, std::string& unitId, AdType kind);
    void LogLoadFailure(std::string_view what, const engine::sdk::admob::LoadAdError& error, int count, int maximum,
                        float perRetry, std::string_view indexLabel, int index, std::string_view idLabel,
                        const std::string& unitId);
    void AnchorBanner();
};

}  // namespace Base::Ads
