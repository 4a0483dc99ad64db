#pragma once
// The AppLovin MAX adapter. The network's SDK is not part of this game: the adapter reads its unit
// ids, is never ready, answers every show at once with ShowFailed, and answers medium rectangles as
// not available.
#include <string>

#include "ads/adapters/ads_base.h"

namespace Base::Ads {

class MaxHelper : public AdsBase<MaxHelper> {
public:
    std::string SDK_KEY;
    std::string interId;
    std::string rewardId;
    std::string bannerId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
    bool BannerIsInit = false;
    bool tryLoadBanner = false;
    AdEvent rectangleStatus = AdEvent::None;
    std::string rectanglePlacementName = "default";
    bool MRecIsInit = false;
    bool rectangleIsReady = false;

    MaxHelper() { mediation = AdMediation::MAX; }

    AdEvent StatusRectangle() const { return rectangleStatus; }
    void SetStatusRectangle(AdEvent value) {
        Report(rectangleStatus, value, AdType::Mrec, rectanglePlacementName, rectanglePlacementName, "");
    }

    void Init(bool isDebug);
    bool RewardIsReady() const { return false; }
    bool InterIsReady() const { return false; }

    void RewardInit() override;
    void RewardLoad() override;
    void InterInit() override;
    void InterLoad() override;
    void RewardOnReady() override {}
    void InterOnReady() override;

    void ShowVideoRewarded(AdResult callback, std::string placement, std::string item);
    void ShowInterstitial(AdResult callback, std::string placement, std::string item);

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override {}
    void BannerHide() override {}
    void BannerDestroy() override;

    void MRecInit();
    void MRecLoad();
    void MrecShow();
    void MrecHide() {}

private:
    // Logs the error and answers false when the id is empty.
    bool HasId(const std::string& id, std::string_view name) const;
};

}  // namespace Base::Ads
