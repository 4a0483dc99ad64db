#pragma once
// The AdMob app-open ad, shown when the player comes back to the app: loaded on demand only (no
// preloading, no retry), shown within a time-out for its load, destroyed after every show so each
// show loads a fresh ad.
#include <memory>
#include <string>

#include "ads/core/full_screen_pause.h"
#include "ads/types/ad_types.h"
#include "platform/core/behaviour.h"
#include "platform/sdk/admob_full_screen_ad.h"

namespace Base::Ads {

class AdmobAppOpen : public engine::Behaviour {
public:
    std::string TAG = "ADMOB APPOPEN ";
    AdType adType = AdType::AppOpen;
    AdMediation mediation = AdMediation::ADMOB;
    std::string appOpenAdUnitId;
    std::string placementName = "app_open";
    std::string itemName = "default";
    std::shared_ptr<engine::sdk::admob::AppOpenAd> OpenAd;
    AdResult onResult;

    bool isReady() const { return OpenAd && OpenAd->CanShowAd(); }
    AdEvent status() const { return _status; }
    void Setstatus(AdEvent value);

    // Shows the ad, loading it first when it is not ready; the load has `timeOut` seconds of real time.
    // A request made while another is under way is answered ShowRequest at once.
    engine::Routine WaitUntilShow(AdResult result, std::string placement, std::string item, float timeOut);
    engine::Routine DOInitAd();
    engine::Routine DOLoadAd();
    engine::Routine IEShowAd(AdResult result, std::string placement, std::string item);

    void OnClose();
    void OnShowFailed(const engine::sdk::admob::AdError& error);
    void OnSuccess();
    void OnAdPaid(const engine::sdk::admob::AdValue& value);

private:
    static constexpr float kShowDelay = 0.25f;
    void CallPending(AdEvent event);
    void DestroyAd();

    AdEvent _status = AdEvent::None;
    bool requestUnderWay_ = false;
    bool loadFailed_ = false;
    FullScreenPause pause_;
};

}  // namespace Base::Ads
