#pragma once
// A medium rectangle (300 x 250 dp) of AdMob with a load time-out and custom positioning: the splash's
// opening medium rectangle and the object behind the AdMob adapter's medium rectangle. It shows itself
// when a load completes while the mediation core still wants a medium rectangle.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/types/ad_types.h"
#include "platform/core/behaviour.h"
#include "platform/sdk/admob_banner_view.h"

class AdmobMrec : public engine::Behaviour {
public:
    using Result = std::function<void(std::shared_ptr<engine::sdk::admob::BannerView>, Base::Ads::AdEvent)>;

    std::string TAG = "ADMOB MREC";
    Base::Ads::BannerPos adPosition = Base::Ads::BannerPos::TopCenter;
    std::pair<int, int> adPositionOffset{0, 0};
    Base::Ads::AdType adType = Base::Ads::AdType::Mrec;
    std::string adUnitId;
    int adUnitIdIndex = 0;
    std::vector<std::string> mrecAdUnitIdList;
    std::string placementName = "default";
    std::string itemName = "default";
    std::shared_ptr<engine::sdk::admob::BannerView> ad;

    Base::Ads::AdEvent status() const { return _status; }
    void Setstatus(Base::Ads::AdEvent value);
    bool isCanShowAd() const { return _isReady && ad; }
    void SetisCanShowAd(bool ready) { _isReady = ready; }

    void InitAd(std::vector<std::string> list);
    engine::Routine IELoadAd(Result result, std::string adUnitId, std::string placemenetName, std::string itemName,
                             float timeOut);
    engine::Routine IELoadAd(Result result, Base::Ads::BannerPos adPosition, std::pair<int, int> adPositionOffset,
                             std::string adUnitId, std::string placementName, std::string itemName, float timeOut);
    void ShowAd();
    void ShowAd(Base::Ads::BannerPos adPosition, std::pair<int, int> adPositionOffset);
    void HideAd();
    // Removes the view and forgets it; a second call does nothing.
    void DestroyAd();

    void OnDestroy() override;

private:
    void CallResult(std::shared_ptr<engine::sdk::admob::BannerView> view, Base::Ads::AdEvent event);
    void OnLoaded();
    void OnLoadFailed(const engine::sdk::admob::LoadAdError& error);

    Base::Ads::AdEvent _status = Base::Ads::AdEvent::None;
    bool _isReady = false;
    Result result_;
    float timeOut_ = 0;
    double loadStarted_ = 0;
};
