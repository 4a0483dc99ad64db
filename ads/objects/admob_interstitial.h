#pragma once
// A self-contained AdMob interstitial with its own load time-out, driven by its owner rather than by
// the mediation core's routing (the splash's opening interstitial). It reports its statuses to the
// core like the adapters do.
#include <memory>
#include <string>

#include "ads/core/full_screen_pause.h"
#include "ads/types/ad_types.h"
#include "platform/core/behaviour.h"
#include "platform/sdk/admob_full_screen_ad.h"

class AdmobInterstitial : public engine::Behaviour {
public:
    std::string TAG = "ADMOB INTER ";
    std::string placementName = "default";
    std::string itemName = "default";
    std::string adUnitId;
    bool onCloseDestroyAd = false;
    Base::Ads::AdType adType = Base::Ads::AdType::AppOpen;
    Base::Ads::AdMediation adMediation = Base::Ads::AdMediation::ADMOB;
    std::shared_ptr<engine::sdk::admob::InterstitialAd> ad;

    Base::Ads::AdEvent status() const { return _status; }
    void Setstatus(Base::Ads::AdEvent value);
    bool isCanShowAd() const { return ad && ad->CanShowAd(); }

    engine::Routine LoadAd(Base::Ads::AdResult result, std::string adUnitId, std::string placementName,
                           std::string itemName, float timeOut, bool onCloseDestroyAd);
    engine::Routine ShowAd(Base::Ads::AdResult result, std::string placementName, std::string itemName,
                           float delayShow, bool autoReload);
    // Destroys the ad; the reference stays (it no longer counts as showable).
    void DestroyAd();

    void OnDestroy() override;

private:
    void CallResult(Base::Ads::AdEvent event);

    Base::Ads::AdEvent _status = Base::Ads::AdEvent::None;
    Base::Ads::AdResult result_;
    Base::Ads::FullScreenPause pause_;
};
