#pragma once
// The IronSource adapter. The network's SDK is not part of this game: the adapter reads its key,
// is never ready, answers every show at once with ShowFailed, and handles banners with logs and
// status reports only.
#include <string>

#include "ads/adapters/ads_base.h"

namespace Base::Ads {

class IronHelper : public AdsBase<IronHelper> {
public:
    std::string appKey = "UnSupport";
    double dateTimeFirstLoadInterstitial = 0;
    bool firstTimeLoadInterstitial = true;
    bool BannerIsInit = true;
    bool tryLoadBanner = false;

    IronHelper() { mediation = AdMediation::IRON; }

    void Init(bool isDebug);
    bool RewardIsReady() const { return false; }
    bool InterIsReady() const { return false; }

    void RewardInit() override {}
    void RewardLoad() override {}
    void InterInit() override {}
    void InterLoad() override {}
    void RewardOnReady() override {}
    void InterOnReady() override {}

    void ShowVideoRewarded(AdResult callback, std::string placement, std::string item);
    void ShowInterstitial(AdResult callback, std::string placement, std::string item);

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;

    void Awake() override;

private:
    std::string BannerText(std::string_view what) const;
};

}  // namespace Base::Ads
