/*
 * Loads one interstitial and shows it full screen, using two coroutines that share a status, the
 * ad and a single stored result callback. LoadAd starts the network request and then checks the
 * status each frame until the reply or the time-out changes it. ShowAd needs a showable ad: it
 * subscribes to the ad's events, pauses the game and waits until an event moves the status out of
 * the showing states.
 */
#include "ads/objects/admob_interstitial.h"

#include "ads/adapters/admob_test_ids.h"
#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/sdk/callback.h"
#include "platform/sdk/masked_id.h"

using namespace Base::Ads;
namespace admob = engine::sdk::admob;

// A repeated status is dropped, so the core hears only changes. The names and unit id go along
// with the report, so they have to be set before the status.
void AdmobInterstitial::Setstatus(AdEvent value) {
    if (_status == value) return;
    _status = value;
    AdsManager::SetStatus(adType, value, placementName, itemName, adMediation, adUnitId);
}

// Answers the caller at most once. The member is emptied before the call, so a callback that
// starts another load or show can store a new result without having it erased here.
void AdmobInterstitial::CallResult(AdEvent event) {
    if (!result_) return;
    AdResult call = std::move(result_);
    result_ = nullptr;
    call(event, adType);
}

engine::Routine AdmobInterstitial::LoadAd(AdResult result, std::string unitId, std::string placement,
                                          std::string item, float timeOut, bool destroyOnClose) {
    AdsManager::Log(TAG + "InterstitialAd Init");
    if (!unitId.empty()) adUnitId = unitId;
    if (!placement.empty()) placementName = placement;
    if (!item.empty()) itemName = item;
    onCloseDestroyAd = destroyOnClose;
    const bool test = AdsManager::SettingsAds()->useAdmobTestAdUnitId;
    // The request is built from the argument, not from adUnitId. In test mode the test id is
    // requested while adUnitId keeps the id used in reports.
    const std::string requested = test ? AdmobTestUnitId(AdType::Inter) : unitId;
    if (requested.empty()) {
        AdsManager::LogError(TAG + "load FAILED: UnitId NULL or Empty --> RETURN!!!");
        if (result) result(AdEvent::LoadNotAvaiable, adType);
        co_return;
    }
    AdsManager::Log(TAG + "AdRequest: " + engine::sdk::MaskedId(requested) + " Settings.useAdmobTestAdUnitId: " +
                    engine::text::Bool(test) + " timeOut: " + engine::text::Float(timeOut));
    Setstatus(AdEvent::LoadRequest);
    if (ad) {
        // An ad that is still showable is not loaded again but shown after a quarter of a second.
        // The caller then hears the show's events instead of a load result.
        if (ad->CanShowAd()) {
            Setstatus(AdEvent::LoadAvaiable);
            co_await ShowAd(std::move(result), placementName, itemName, 0.25f, false);
            co_return;
        }
        ad->Destroy();
        ad = nullptr;
    }
    result_ = std::move(result);
    const double started = engine::Time::timeAsDouble();
    admob::InterstitialAd::Load(
        std::string(engine::text::Trim(requested)), {},
        engine::sdk::Owned(*this, [this, started, timeOut, requested](std::shared_ptr<admob::InterstitialAd> loaded,
                                                                      std::optional<admob::LoadAdError> error) {
            // Either a missing ad or an error counts as failure, and the message falls back to a
            // fixed text when the network gives none.
            if (!loaded || error) {
                const std::string message = error && !error->GetMessage().empty() ? error->GetMessage() : "Unknown Error";
                AdsManager::LogError(TAG + "AdRequest loaded: ERROR: " + message + " " +
                                     engine::sdk::MaskedId(requested) + " in " +
                                     engine::text::Double(engine::Time::timeAsDouble() - started) + "/" +
                                     engine::text::Float(timeOut));
                Setstatus(AdEvent::LoadNotAvaiable);
            } else {
                ad = std::move(loaded);
                Setstatus(AdEvent::LoadAvaiable);
                AdsManager::Log(TAG + "AdRequest loaded");
            }
            // Passes on the status set just above. After a time-out the stored result is already
            // empty, so a late reply can still keep its ad without answering that caller a second
            // time.
            CallResult(_status);
        }));
    float elapsed = 0;
    while (_status == AdEvent::LoadRequest) {
        // Tested before waiting, so a time-out of 0 gives up at once if no reply has come. The
        // time is summed from frame deltas; at 0.02 s per frame, 5 s take about 250 frames.
        if (elapsed >= timeOut) {
            Setstatus(AdEvent::LoadTimeOut);
            AdsManager::LogError(TAG + "AdRequest: TIME OUT in " + engine::text::Float(elapsed));
            CallResult(AdEvent::LoadTimeOut);
            co_return;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

engine::Routine AdmobInterstitial::ShowAd(AdResult result, std::string placement, std::string item, float delayShow,
                                          bool autoReload) {
    if (!isCanShowAd()) {
        if (autoReload) {
            // The callback is copied because it is used twice: for ShowNotAvailable here and for
            // the outcome of the reload.
            AdResult again = result;
            StartCoroutine([this, again, placement = placementName, item = itemName] {
                return LoadAd(again, adUnitId, placement, item, 8.6f, false);
            });
        }
        if (result) result(AdEvent::ShowNotAvailable, adType);
        co_return;
    }
    if (!placement.empty()) placementName = placement;
    if (!item.empty()) itemName = item;
    Setstatus(AdEvent::Show);
    result_ = std::move(result);
    ad->OnAdFullScreenContentOpened.Subscribe(*this, [this] {
        Setstatus(AdEvent::ShowSuccess);
        // Called without emptying result_, so the same callback also hears Close later.
        if (result_) result_(AdEvent::ShowSuccess, adType);
    });
    ad->OnAdFullScreenContentClosed.Subscribe(*this, [this] {
        // The pause ends before the caller is answered, so its callback runs with the game
        // resumed. The ad is destroyed only after that answer.
        pause_.Resume();
        Setstatus(AdEvent::Close);
        CallResult(AdEvent::Close);
        if (onCloseDestroyAd) DestroyAd();
    });
    ad->OnAdFullScreenContentFailed.Subscribe(*this, [this](const admob::AdError& error) {
        pause_.Resume();
        Setstatus(AdEvent::ShowFailed);
        AdsManager::LogError(TAG + "AdRequest loaded: ERROR: " + error.GetMessage());
        CallResult(AdEvent::ShowFailed);
    });
    ad->OnAdPaid.Subscribe(*this, [this](const admob::AdValue& value) {
        AdsManager::Log(TAG + "OnAdPaid");
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, adUnitId);
    });
    if (delayShow > 0) co_await engine::RealSeconds(delayShow);
    // Pausing waits until the delay is over, directly before the ad opens. The closed and failed
    // events both lift it.
    pause_.Pause();
    ad->Show();
    auto showing = [this] { return _status == AdEvent::Show || _status == AdEvent::ShowSuccess; };
    // Keeps the coroutine alive until the ad closes or fails, so whoever awaits ShowAd continues
    // only after the ad is gone.
    co_await engine::While{showing};
}

void AdmobInterstitial::DestroyAd() {
    if (ad) ad->Destroy();
}

void AdmobInterstitial::OnDestroy() {
    // Stopped first, so no waiting load or show goes on to use the ad destroyed next.
    StopAllCoroutines();
    DestroyAd();
    engine::Log::Warning(TAG + "OnDestroy");
}
