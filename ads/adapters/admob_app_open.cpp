/*
 * Runs one app-open request from load to close, with `_status` as the state that the routines and
 * the SDK callbacks share. WaitUntilShow picks the unit id, starts a load and polls `_status` each
 * frame until the load callback changes it or the time runs out, then hands over to IEShowAd.
 * IEShowAd subscribes to the ad's events, shows it and waits until OnClose or OnShowFailed moves
 * the status on. The caller's callback is parked in `onResult` and taken out when the request
 * reaches its final event.
 */
#include "ads/adapters/admob_app_open.h"

#include "ads/adapters/admob_test_ids.h"
#include "services/consent/ump.h"
#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/sdk/callback.h"
#include "platform/sdk/masked_id.h"

namespace Base::Ads {

namespace admob = engine::sdk::admob;
namespace sdk = engine::sdk;

// A status equal to the current one is dropped, so AdsManager hears changes and not repeats.
void AdmobAppOpen::Setstatus(AdEvent value) {
    if (_status == value) return;
    _status = value;
    AdsManager::SetStatus(AdType::AppOpen, value, placementName, itemName, mediation, appOpenAdUnitId);
}

void AdmobAppOpen::CallPending(AdEvent event) {
    if (!onResult) return;
    // The callback is moved out before it runs, so a second final event finds nothing to call, and
    // an `onResult` set from inside the callback is not wiped afterwards.
    AdResult call = std::move(onResult);
    onResult = nullptr;
    call(event, adType);
}

void AdmobAppOpen::DestroyAd() {
    if (!OpenAd) return;
    OpenAd->Destroy();
    OpenAd = nullptr;
}

engine::Routine AdmobAppOpen::WaitUntilShow(AdResult result, std::string placement, std::string item, float timeOut) {
    // A request under way keeps its own callback.
    if (requestUnderWay_ || _status == AdEvent::ShowRequest) {
        if (result) result(AdEvent::ShowRequest, adType);
        co_return;
    }
    requestUnderWay_ = true;
    placementName = std::move(placement);
    itemName = std::move(item);
    onResult = std::move(result);
    if (!isReady()) {
        // The unit id must be chosen before the load, because DOLoadAd gives up on an empty one.
        co_await DOInitAd();
        co_await DOLoadAd();
        // Real time: the wait ends even while the game stands still.
        double elapsed = 0;
        // The load callback ends this loop by moving `_status` away from LoadRequest. If DOLoadAd
        // gave up before asking, for example without consent, there is no LoadRequest to wait for
        // and IEShowAd answers ShowNotAvailable.
        while (_status == AdEvent::LoadRequest && !loadFailed_ && elapsed < timeOut) {
            co_await engine::NextFrame{};
            elapsed += engine::Time::unscaledDeltaTime();
        }
        if (loadFailed_) {
            // The caller has heard LoadNotAvaiable; nothing is shown.
            requestUnderWay_ = false;
            co_return;
        }
        if (_status == AdEvent::LoadRequest) {
            // The SDK request is not cancelled here. An ad that arrives late is still stored in
            // `OpenAd`, and a later request can then show it without loading.
            Setstatus(AdEvent::LoadTimeOut);
            AdsManager::LogError(TAG + "AdRequest: TIME OUT in " + engine::text::Double(elapsed));
            CallPending(AdEvent::LoadTimeOut);
            requestUnderWay_ = false;
            co_return;
        }
    }
    // `onResult` goes in as a copy, since IEShowAd moves its own parameter back into the same
    // member.
    co_await IEShowAd(onResult, placementName, itemName);
    requestUnderWay_ = false;
}

engine::Routine AdmobAppOpen::DOInitAd() {
    const auto settings = AdsManager::SettingsAds();
    appOpenAdUnitId = settings->AdmobIds().appOpenId().value_or("");
    if (settings->useAdmobTestAdUnitId) appOpenAdUnitId = AdmobTestUnitId(AdType::AppOpen);
    AdsManager::Log(TAG + "AppOpenAd: " + sdk::MaskedId(appOpenAdUnitId) +
                    " Settings.useAdmobTestAdUnitId: " + engine::text::Bool(settings->useAdmobTestAdUnitId));
    co_await engine::NextFrame{};
}

engine::Routine AdmobAppOpen::DOLoadAd() {
    // Cleared for each attempt, so that a failure left from an earlier request does not end this
    // one.
    loadFailed_ = false;
    if (appOpenAdUnitId.empty()) {
        AdsManager::Log(TAG + "Load: adUnitId NULL or EMPTY --> return");
        co_return;
    }
    if (_status == AdEvent::LoadRequest) {
        AdsManager::Log(TAG + "Load: is loading --> return");
        co_return;
    }
    if (!UMP::CanRequestAds()) {
        AdsManager::LogWarning(TAG + "CanRequestAds: FALSE --> return");
        co_return;
    }
    if (OpenAd) {
        if (OpenAd->CanShowAd()) {
            Setstatus(AdEvent::LoadAvaiable);
            co_return;
        }
        // A held ad that can no longer be shown is released before its replacement is requested.
        DestroyAd();
    }
    Setstatus(AdEvent::LoadRequest);
    const double started = engine::Time::realtimeSinceStartupAsDouble();
    admob::AppOpenAd::Load(std::string(engine::text::Trim(appOpenAdUnitId)), {},
                           sdk::Owned(*this, [this, started](std::shared_ptr<admob::AppOpenAd> ad,
                                                             std::optional<admob::LoadAdError> error) {
                               if (ad && !error) {
                                   OpenAd = std::move(ad);
                                   Setstatus(AdEvent::LoadAvaiable);
                                   AdsManager::Log(TAG + " isLoaded ");
                                   return;
                               }
                               AdsManager::LogError(
                                   TAG + "AdRequest: " + sdk::MaskedId(appOpenAdUnitId) + " with error: " +
                                   (error ? error->GetMessage() : std::string("Unknown")) + " in " +
                                   engine::text::Double(engine::Time::realtimeSinceStartupAsDouble() - started));
                               // The kind is no longer loading, so the next request loads again.
                               loadFailed_ = true;
                               Setstatus(AdEvent::LoadNotAvaiable);
                               // After a time-out `onResult` is already empty, so a late failure
                               // changes the status but does not answer the caller twice.
                               CallPending(AdEvent::LoadNotAvaiable);
                           }));
}

engine::Routine AdmobAppOpen::IEShowAd(AdResult result, std::string placement, std::string item) {
    if (_status == AdEvent::ShowRequest) {
        if (result) result(AdEvent::ShowRequest, adType);
        co_return;
    }
    placementName = std::move(placement);
    itemName = std::move(item);
    onResult = std::move(result);
    // Set before the ready check, so the request is reported even when it ends at once as
    // ShowNotAvailable.
    Setstatus(AdEvent::ShowRequest);
    if (!isReady()) {
        Setstatus(AdEvent::ShowNotAvailable);
        DestroyAd();
        CallPending(AdEvent::ShowNotAvailable);
        co_return;
    }
    pause_.Resume();
    Setstatus(AdEvent::Show);
    // This extra reference keeps the ad object alive to the end of the routine, although DestroyAd
    // clears `OpenAd` while the routine is still waiting.
    auto ad = OpenAd;
    ad->OnAdFullScreenContentClosed.Subscribe(*this, [this] { OnClose(); });
    ad->OnAdFullScreenContentFailed.Subscribe(*this, [this](const admob::AdError& e) { OnShowFailed(e); });
    ad->OnAdImpressionRecorded.Subscribe(*this, [this] { OnSuccess(); });
    ad->OnAdPaid.Subscribe(*this, [this](const admob::AdValue& v) { OnAdPaid(v); });
    // Called without emptying `onResult`, because the same callback must hear Close or ShowFailed
    // later.
    if (onResult) onResult(AdEvent::Show, adType);
    co_await engine::RealSeconds(kShowDelay);
    pause_.Pause();
    ad->Show();
    // A recorded impression turns Show into ShowSuccess, so both count as still on screen. Any
    // other status, such as None after OnClose, ends the wait.
    auto showing = [this] { return _status == AdEvent::Show || _status == AdEvent::ShowSuccess; };
    co_await engine::While{showing};
}

// The ad is destroyed before the caller is told, so the callback finds no used ad in `OpenAd`.
// None comes last, and the callback therefore still reads Close from status().
void AdmobAppOpen::OnClose() {
    pause_.Resume();
    Setstatus(AdEvent::Close);
    DestroyAd();
    CallPending(AdEvent::Close);
    Setstatus(AdEvent::None);
}

// The status stays at ShowFailed, which ends the wait in IEShowAd and does not block the next
// request.
void AdmobAppOpen::OnShowFailed(const admob::AdError& error) {
    pause_.Resume();
    Setstatus(AdEvent::ShowFailed);
    AdsManager::LogError(TAG + "OnShowFailed: " + sdk::MaskedId(appOpenAdUnitId) + " with error: " + error.GetMessage());
    DestroyAd();
    CallPending(AdEvent::ShowFailed);
}

void AdmobAppOpen::OnSuccess() { Setstatus(AdEvent::ShowSuccess); }

// Writes the payment to the log and leaves the status as it is.
void AdmobAppOpen::OnAdPaid(const admob::AdValue& value) {
    AdsManager::Log(TAG + " CurrencyCode: " + value.currency_code + " Value: " + engine::text::Int(value.value) +
                    " Precision: " + std::string(admob::PrecisionTypeName(value.precision)));
}

}  // namespace Base::Ads
