/*
 * Loads a medium rectangle, places it, and shows or hides it on demand. IELoadAd creates the view,
 * subscribes to its events and waits frame by frame, while OnLoaded or OnLoadFailed sets the
 * status that ends the wait and answers the caller through the stored result. Each failed load
 * moves on to the next unit id in the list from InitAd, and a paid impression returns to the
 * first.
 */
#include "ads/objects/admob_mrec.h"

#include <exception>

#include "ads/adapters/admob_helper.h"
#include "ads/adapters/admob_test_ids.h"
#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/sdk/masked_id.h"

using namespace Base::Ads;
namespace admob = engine::sdk::admob;

// An unchanged status is not reported again. IELoadAd has to work around this when the view is
// already loaded.
void AdmobMrec::Setstatus(AdEvent value) {
    if (_status == value) return;
    _status = value;
    AdsManager::SetStatus(adType, value, placementName, itemName, AdMediation::ADMOB, adUnitId);
}

// Answers once and empties the member first, so a callback that stores a new result keeps it. The
// view is passed separately because a failure answers with none.
void AdmobMrec::CallResult(std::shared_ptr<admob::BannerView> view, AdEvent event) {
    if (!result_) return;
    Result call = std::move(result_);
    result_ = nullptr;
    call(std::move(view), event);
}

void AdmobMrec::InitAd(std::vector<std::string> list) {
    if (AdsManager::IsNotShowAds()) return;
    mrecAdUnitIdList = std::move(list);
    // Only fills an empty adUnitId; a non-empty list decides the id anew at each load.
    if (adUnitId.empty() && !mrecAdUnitIdList.empty()) adUnitId = mrecAdUnitIdList.front();
}

// Loads at the position and offset stored from earlier use.
engine::Routine AdmobMrec::IELoadAd(Result result, std::string unitId, std::string placemenetName, std::string item,
                                    float timeOut) {
    co_await IELoadAd(std::move(result), adPosition, adPositionOffset, std::move(unitId), std::move(placemenetName),
                      std::move(item), timeOut);
}

engine::Routine AdmobMrec::IELoadAd(Result result, BannerPos position, std::pair<int, int> offset, std::string unitId,
                                    std::string placement, std::string item, float timeOut) {
    result_ = std::move(result);
    timeOut_ = timeOut;
    co_await engine::NextFrame{};
    // Stored before the checks below, so a call that is turned away because a load is running
    // still sets the position OnLoaded will apply.
    adPosition = position;
    adPositionOffset = offset;
    placementName = std::move(placement);
    itemName = std::move(item);
    if (_status == AdEvent::LoadRequest) {
        AdsManager::LogWarning(TAG + "is loading --> return");
        CallResult(ad, AdEvent::LoadRequest);
        co_return;
    }
    if ((_status == AdEvent::LoadAvaiable && ad) || isCanShowAd()) {
        // Passing through LoadRequest makes the status change, since a repeated LoadAvaiable would
        // be dropped by Setstatus. The core thus hears a full request and answer for a view that
        // was already there.
        Setstatus(AdEvent::LoadRequest);
        Setstatus(AdEvent::LoadAvaiable);
        AdsManager::LogWarning(TAG + "is ready --> return");
        CallResult(ad, AdEvent::LoadAvaiable);
        co_return;
    }
    // Removes the old view before its pointer is replaced below.
    DestroyAd();
    if (!mrecAdUnitIdList.empty()) {
        // The index keeps growing with failures and is wrapped here: with three ids, index 3
        // becomes 0 again. The wrap also keeps it valid if the list has become shorter.
        adUnitIdIndex = static_cast<int>(static_cast<size_t>(adUnitIdIndex) % mrecAdUnitIdList.size());
        adUnitId = mrecAdUnitIdList[static_cast<size_t>(adUnitIdIndex)];
    }
    const bool test = AdsManager::SettingsAds()->useAdmobTestAdUnitId;
    if (test) adUnitId = AdmobTestUnitId(AdType::Mrec);
    // The last assignment wins: an id passed by the caller goes before the test id, which goes
    // before the one from the list.
    if (!unitId.empty()) adUnitId = unitId;
    if (adUnitId.empty()) {
        AdsManager::LogError(TAG + "load FAILED: UnitId NULL or Empty --> RETURN!!!");
        CallResult(nullptr, AdEvent::LoadNotAvaiable);
        co_return;
    }
    _isReady = false;
    AdsManager::Log(TAG + "Load: " + engine::sdk::MaskedId(adUnitId) +
                    " Settings.useAdmobTestAdUnitId: " + engine::text::Bool(test));
    loadStarted_ = engine::Time::timeAsDouble();
    ad = admob::BannerView::Create(std::string(engine::text::Trim(adUnitId)), admob::AdSize::MediumRectangle(),
                                   admob::AdPosition::Center);
    // The view is created at the centre and moved to the wanted place here, before loading starts.
    AdmobHelper::SetAdCustomPosition(ad, adPosition, adPositionOffset);
    ad->OnBannerAdLoaded.Subscribe(*this, [this] { OnLoaded(); });
    ad->OnBannerAdLoadFailed.Subscribe(*this, [this](const admob::LoadAdError& e) { OnLoadFailed(e); });
    ad->OnAdPaid.Subscribe(*this, [this](const admob::AdValue& value) {
        // The paid event is what counts as a successful show. It also resets the index, so the
        // next load starts with the first id again.
        Setstatus(AdEvent::ShowSuccess);
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, adUnitId);
        adUnitIdIndex = 0;
    });
    // Set before the request goes out, so a reply that arrives immediately is not overwritten and
    // the loop below sees the right state.
    Setstatus(AdEvent::LoadRequest);
    ad->LoadAd({});
    float elapsed = 0;
    while (_status == AdEvent::LoadRequest) {
        if (elapsed >= timeOut_) {
            // The view is neither destroyed nor unsubscribed here, so an ad arriving late still
            // goes through OnLoaded and becomes showable.
            Setstatus(AdEvent::LoadTimeOut);
            AdsManager::LogError(TAG + "AdRequest : TIME OUT in " + engine::text::Float(elapsed));
            CallResult(ad, AdEvent::LoadTimeOut);
            co_return;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

void AdmobMrec::OnLoaded() {
    _isReady = true;
    Setstatus(AdEvent::LoadAvaiable);
    AdsManager::Log(TAG + "AdRequest loaded");
    CallResult(ad, AdEvent::LoadAvaiable);
    // Placed again because the stored position may have changed since the view was created.
    AdmobHelper::SetAdCustomPosition(ad, adPosition, adPositionOffset);
    if (AdsManager::IsShowMrecRequest()) {
        Setstatus(AdEvent::ShowRequest);
        Setstatus(AdEvent::Show);
        ad->Show();
    } else {
        // If no medium rectangle is wanted now, the loaded view stays hidden and ready until
        // ShowAd.
        ad->Hide();
    }
}

void AdmobMrec::OnLoadFailed(const admob::LoadAdError& error) {
    Setstatus(AdEvent::LoadNotAvaiable);
    // Copied before DestroyAd removes the view that reported the error.
    const std::string message = error.GetMessage().empty() ? "Unknown Error" : error.GetMessage();
    AdsManager::LogError(TAG + "AdRequest loaded: " + message + " " + engine::sdk::MaskedId(adUnitId) + " in " +
                         engine::text::Double(engine::Time::timeAsDouble() - loadStarted_) + "/" +
                         engine::text::Float(timeOut_));
    DestroyAd();
    _isReady = false;
    // Advanced before the caller is answered, so a retry started from the callback takes the next
    // id.
    ++adUnitIdIndex;
    CallResult(nullptr, AdEvent::LoadNotAvaiable);
}

void AdmobMrec::ShowAd() { ShowAd(adPosition, adPositionOffset); }

void AdmobMrec::ShowAd(BannerPos position, std::pair<int, int> offset) {
    if (!ad) return;
    adPosition = position;
    adPositionOffset = offset;
    AdmobHelper::SetAdCustomPosition(ad, adPosition, adPositionOffset);
    Setstatus(AdEvent::Show);
    ad->Show();
}

// The view stays loaded and ready, so ShowAd can bring it back without a new request.
void AdmobMrec::HideAd() {
    if (!ad) return;
    Setstatus(AdEvent::Close);
    ad->Hide();
}

void AdmobMrec::DestroyAd() {
    if (!ad) return;
    // A failing Destroy is logged and goes no further, so the pointer and ready flag are cleared
    // in either case.
    try {
        ad->Destroy();
    } catch (const std::exception& e) {
        AdsManager::LogException(TAG + e.what());
    }
    ad = nullptr;
    _isReady = false;
    // Reported directly to the core, so _status keeps its last value.
    AdsManager::SetStatus(adType, AdEvent::None, "default", "default", AdMediation::NONE, "");
}

void AdmobMrec::OnDestroy() {
    StopAllCoroutines();
    DestroyAd();
}
