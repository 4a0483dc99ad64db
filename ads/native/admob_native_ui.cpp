/*
 * Drives one native ad by its status. LoadAd refuses, shows a ready ad, waits, or starts a fresh
 * loader; the loader's events come back through the main-thread queue and move _status, which
 * decides what the next LoadAd does. Successes, failures and clicks can each arm a delayed LoadAd
 * under one shared name, which is how a pending reload is cancelled. DestroyAd is the common way
 * out: it ends the timer, the ad and the loader, but leaves _status to its callers.
 */
#include "ads/native/admob_native_ui.h"

#include <cmath>

#include "ads/adapters/admob_test_ids.h"
#include "ads/core/ads_manager.h"
#include "foundation/records/user_data_base.h"
#include "foundation/state/game_state_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/prefs.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/core/unicode_text.h"
#include "platform/ui/image.h"

using namespace Base::Ads;
namespace admob = engine::sdk::admob;
namespace text = engine::text;

namespace {

// Invoke and CancelInvoke both use this name; they must match for a pending reload to be
// cancelled.
constexpr const char* kReload = "LoadAd";
constexpr const char* kMissing = "gameObject is missing or destroyed";

std::string Seconds(double seconds) { return text::Format(seconds, "0.00"); }

bool OnIPhone() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

// --- Names, status, counters and logging ---

std::string AdmobNativeUI::adUnitId() const {
    // The test unit wins over both stored ids. SetadUnitId still writes the platform's id, which
    // takes effect once isTest is off.
    if (isTest) return AdmobTestUnitId(AdType::Native);
    return OnIPhone() ? _adUnitIdIPhone : _adUnitIdAndroid;
}

void AdmobNativeUI::SetadUnitId(std::string id) {
    (OnIPhone() ? _adUnitIdIPhone : _adUnitIdAndroid) = std::move(id);
}

void AdmobNativeUI::Setstatus(AdEvent value) {
    // An unchanged status stops here, so the manager hears of changes only.
    if (_status == value) return;
    _status = value;
    AdsManager::SetStatus(adType, value, placementName, itemName, AdMediation::ADMOB, adUnitId());
}

float AdmobNativeUI::totalClick() const {
    return engine::Prefs::GetFloat("totalClick_" + placementName + "_" + itemName, 0);
}

void AdmobNativeUI::SettotalClick(float value) {
    engine::Prefs::SetFloat("totalClick_" + placementName + "_" + itemName, value);
    engine::Prefs::Save();
}

float AdmobNativeUI::totalShowSuccess() const {
    // The default of 0.001 keeps clickRate from dividing by zero before the first impression. It
    // stays in the sum: after one impression the stored value is 1.001.
    return engine::Prefs::GetFloat("totalShowSuccess_" + placementName + "_" + itemName, 0.001f);
}

void AdmobNativeUI::SettotalShowSuccess(float value) {
    engine::Prefs::SetFloat("totalShowSuccess_" + placementName + "_" + itemName, value);
    engine::Prefs::Save();
}

std::string AdmobNativeUI::Prefix() const {
    // With the default names the prefix reads "ADMOB NATIVE DEFAULT DEFAULT ".
    return TAG + text::ToUpperCodePoints(placementName) + " " + text::ToUpperCodePoints(itemName) + " ";
}

void AdmobNativeUI::Log(const std::string& message) const { engine::Log::Info(Prefix() + message); }
void AdmobNativeUI::LogWarning(const std::string& message) const { engine::Log::Warning(Prefix() + message); }
void AdmobNativeUI::LogError(const std::string& message) const { engine::Log::Error(Prefix() + message); }

void AdmobNativeUI::ReportResult(AdEvent event, bool drop) {
    if (!onResult) return;
    // The callback is copied, and the member cleared before the call, so a callback that starts a
    // new request can store a new onResult without having it wiped here.
    AdResult call = onResult;
    if (drop) onResult = nullptr;
    call(event, adType);
}

// --- Life ---

void AdmobNativeUI::Awake() {
    vipChanged_ = Base::UserDataBase::OnVIPChanged.Scoped([this](bool vip) { OnVIPChanged(vip); });
    removedAdsChanged_ = Base::UserDataBase::OnRemovedAdsChanged.Scoped([this](bool removed) { OnRemovedAdsChanged(removed); });
    gameStateChanged_ = Base::GameStateManager::OnGameStateChanged.Scoped(
        [this](Base::GameState current, Base::GameState last, const std::any& data) {
            OnGameStateChanged(current, last, data);
        });
    if (engine::GameObject* panel = containter.get()) panel->SetActive(false);
}

void AdmobNativeUI::Start() {
    if (autoLoadOnStart) StartCoroutine([this] { return StartLoad(); });
    // Replaces the initial 30 with this component's own interval, which LoadAd uses to judge the
    // ad's age.
    timeToReload = timeAutoReload;
}

engine::Routine AdmobNativeUI::StartLoad() {
    co_await engine::RealSeconds(static_cast<float>(timeAutoReloadDelay));
    LoadAd();
}

void AdmobNativeUI::OnDestroy() {
    vipChanged_.Reset();
    removedAdsChanged_.Reset();
    gameStateChanged_.Reset();
    DestroyAd();
}

void AdmobNativeUI::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    // The stored counters have itemName in their keys, so from here on clicks and impressions
    // count under the new state, even for an ad loaded in the previous one. It also overwrites an
    // item name given to DOLoadAd.
    itemName = Base::EnumName(current);
}

void AdmobNativeUI::OnVIPChanged(bool isVip) {
    if (isVip) DestroyAd();
    if (engine::GameObject* panel = containter.get()) panel->SetActive(!isVip);
}

void AdmobNativeUI::OnRemovedAdsChanged(bool isRemoveAds) {
    if (isRemoveAds) DestroyAd();
    if (engine::GameObject* panel = containter.get()) panel->SetActive(!isRemoveAds);
}

// --- Loading ---

void AdmobNativeUI::Refuse() {
    DestroyAd();
    Setstatus(AdEvent::Cancel);
    // The callback is dropped with the refusal, so a later LoadAd does not report to it again.
    ReportResult(AdEvent::Cancel, true);
}

void AdmobNativeUI::LoadAd() {
    const auto user = AdsManager::UserData();
    if (user->isVIP() || user->isRemovedAds()) {
        LogWarning("LoadAd BUT isVIP " + text::Bool(user->isVIP()) + " or " + text::Bool(user->isRemovedAds()) +
                   " --> RETURN");
        Refuse();
        return;
    }
    const bool useNative = AdsManager::GameConfig()->adUseNative;
    if (!useNative) {
        LogWarning("LoadAd BUT adUseNative " + text::Bool(useNative) + " --> RETURN");
        Refuse();
        return;
    }
    if (gameObject().IsDestroying()) {
        LogWarning(std::string("LoadAd BUT ") + kMissing);
        Refuse();
        return;
    }
    // This comes before the age test, so an ad that is loaded but still waiting to be shown is
    // drawn however old it is.
    if (_status == AdEvent::LoadAvaiable) {
        Log("LoadAd Avaiable --> ShowAd");
        CancelReloadAd();
        ShowAd();
        return;
    }
    // The monotonic clock: a change of the device's date never keeps an ad up for good.
    const double now = AdsManager::Now();
    // For an ad loaded at 100 with timeToReload 15, calls before 115 leave a shown ad in place;
    // from 115 on the status falls to None and the next check lets a new request through. Before
    // the first load lastTimeLoaded is minus infinity, so the interval counts as over.
    if (lastTimeLoaded + timeToReload <= now) {
        LogWarning("LoadAd TIME to reload " + text::Double(lastTimeLoaded + timeToReload) + " " + text::Double(now));
        Setstatus(AdEvent::None);
    }
    if (_status == AdEvent::ShowSuccess || _status == AdEvent::LoadRequest) {
        LogWarning("LoadAd NOTTIME to reload " + Base::EnumName(_status));
        return;
    }
    // Must run before the new loader is stored, because it clears adLoader. It also cancels a
    // delayed reload, whose place this request takes.
    DestroyAd();
    Setstatus(AdEvent::LoadRequest);
    timeStartLoad = now;
    adLoader = admob::AdLoader::Create(adUnitId());
    // The handlers are attached before the request starts, so no event can come too early for
    // them.
    SubscribeLoader();
    adLoader->LoadAd({});
}

void AdmobNativeUI::SubscribeLoader() {
    // Each handler runs on the network's thread: it only queues its work for the main thread, where
    // the work is dropped when this component is gone or has moved on to another loader.
    const engine::Ref<AdmobNativeUI> self(this);
    // Weak, because the loader stores the handlers that hold this pointer: a strong one would make
    // the loader keep itself alive.
    const std::weak_ptr<admob::AdLoader> source = adLoader;
    auto post = [self, source](std::function<void(AdmobNativeUI&)> work) {
        engine::MainThreadQueue::Post([self, source, work = std::move(work)] {
            AdmobNativeUI* ui = self.get();
            const auto loader = source.lock();
            // After DestroyAd adLoader is null, so an event queued just before it finds no match
            // here.
            if (ui && loader && ui->adLoader == loader) work(*ui);
        });
    };
    // The queued closure holds its own shared pointer, which keeps the ad alive until the main
    // thread takes it over.
    adLoader->OnNativeAdLoaded.Subscribe([post](const std::shared_ptr<admob::NativeAd>& ad) {
        post([ad](AdmobNativeUI& ui) { ui.OnNativeAdLoaded(ad); });
    });
    adLoader->OnAdFailedToLoad.Subscribe([post](const admob::LoadAdError& error) {
        post([error](AdmobNativeUI& ui) { ui.OnNativeAdFailedToLoad(error); });
    });
    adLoader->OnNativeAdClicked.Subscribe([post] { post([](AdmobNativeUI& ui) { ui.OnNativeAdClicked(); }); });
}

void AdmobNativeUI::OnNativeAdLoaded(const std::shared_ptr<admob::NativeAd>& ad) {
    if (!isActiveAndEnabled()) {
        LogWarning(std::string("OnNativeAdLoaded BUT ") + kMissing);
        DestroyAd();
        return;
    }
    const double now = AdsManager::Now();
    Log("OnNativeAdLoaded in " + Seconds(now - timeStartLoad) + " seconds");
    Setstatus(AdEvent::LoadAvaiable);
    // The ad's age counts from its arrival, not from when it is drawn.
    lastTimeLoaded = now;
    reloadCount = 0;
    if (!ad) {
        DestroyAd();
        return;
    }
    nativeAd = ad;
    // The callback is kept, so automatic reloads that follow report to it too.
    ReportResult(AdEvent::LoadAvaiable, false);
    if (isShowOnLoaded) ShowAd();
    CancelReloadAd();
    if (isAutoReload) {
        const float remote = AdsManager::GameConfig()->adUseNativeTimeReLoad();
        // A remote interval above 0 replaces the local one, cut to whole seconds: 20.7 becomes 20,
        // and the reload is armed for 21. The extra second lets the age test in LoadAd pass by the
        // time the timer fires.
        if (remote > 0) timeAutoReload = static_cast<int>(std::trunc(remote));
        timeToReload = timeAutoReload;
        DelayReloadAd(static_cast<float>(timeToReload + 1));
    }
}

void AdmobNativeUI::OnNativeAdFailedToLoad(const admob::LoadAdError& error) {
    if (!isActiveAndEnabled()) {
        LogWarning(std::string("OnNativeAdFailedToLoad BUT ") + kMissing);
        DestroyAd();
        return;
    }
    LogWarning("OnNativeAdFailedToLoad in " + Seconds(AdsManager::Now() - timeStartLoad) + " seconds");
    Setstatus(AdEvent::LoadNotAvaiable);
    LogWarning("OnNativeAdFailedToLoad " + error.GetMessage());
    // With reloadMax at 3 the retries come 15, 30 and 45 seconds after their failures, and a
    // fourth failure in a row arms nothing. A successful load or a click that reloads starts the
    // count again.
    if (isAutoReload && reloadCount < reloadMax) {
        ++reloadCount;
        const float delay = 15.0f * static_cast<float>(reloadCount);
        LogWarning("re-load in " + text::Float(delay) + " seconds");
        CancelReloadAd();
        DelayReloadAd(delay);
    }
    ReportResult(AdEvent::LoadNotAvaiable, false);
}

void AdmobNativeUI::OnNativeAdClicked() {
    // Counted first, so the rate logged next includes this click.
    SettotalClick(totalClick() + 1);
    Log("OnNativeAdClicked!!! " + text::Format(clickRate() * 100, "0.0") + "%");
    if (onClick) onClick();
    onClickEventList.Invoke();
    if (onClickReload) {
        // Minus infinity and the None status make the LoadAd half a second later treat the shown
        // ad as expired and replace it. A reload timer still pending from before is cancelled by
        // the DestroyAd inside that LoadAd.
        lastTimeLoaded = -std::numeric_limits<double>::infinity();
        Setstatus(AdEvent::None);
        reloadCount = 0;
        DelayReloadAd(0.5f);
    }
}

void AdmobNativeUI::SubscribePaid() {
    // A second subscription would count one impression twice. With no ad after DestroyAd both
    // sides are null, so the method also ends here before it uses nativeAd.
    if (paidSubscribed_.lock() == nativeAd) return;
    paidSubscribed_ = nativeAd;
    const engine::Ref<AdmobNativeUI> self(this);
    const std::weak_ptr<admob::NativeAd> source = nativeAd;
    nativeAd->OnPaidEvent.Subscribe([self, source](const admob::AdValue& value) {
        engine::MainThreadQueue::Post([self, source, value] {
            AdmobNativeUI* ui = self.get();
            const auto ad = source.lock();
            // Paid events of an ad that has since been replaced or destroyed are dropped.
            if (ui && ad && ui->nativeAd == ad) ui->OnPaidEvent(value);
        });
    });
}

void AdmobNativeUI::OnPaidEvent(const admob::AdValue& value) {
    try {
        SettotalShowSuccess(totalShowSuccess() + 1);
        // In this status LoadAd leaves the ad alone until its reload interval is over.
        Setstatus(AdEvent::ShowSuccess);
        Log("OnPaidEvent!!! " + text::Int(value.value) + " " + value.currency_code);
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, adUnitId());
    } catch (const std::exception& e) {
        LogError(std::string("OnPaidEvent ") + e.what());
    }
}

void AdmobNativeUI::DestroyAd() {
    try {
        // Can be called repeatedly: panel parts that are not set and an ad or loader already
        // released are skipped.
        if (engine::GameObject* panel = containter.get()) panel->SetActive(false);
        CancelReloadAd();
        if (engine::Image* icon = adIcon.get()) icon->SetSprite(adIconSprite);
        if (engine::Image* image = adImage.get()) image->SetSprite(adImageSprite);
        if (engine::Image* choice = adChoice.get()) choice->gameObject().SetActive(false);
        if (nativeAd) {
            // Handlers go before Destroy, so the ad has no way to call back into this component
            // while it is torn down.
            nativeAd->OnPaidEvent.Clear();
            nativeAd->Destroy();
            nativeAd = nullptr;
        }
        paidSubscribed_.reset();
        if (adLoader) {
            adLoader->OnNativeAdLoaded.Clear();
            adLoader->OnAdFailedToLoad.Clear();
            adLoader->OnNativeAdClicked.Clear();
            // When this runs inside a queued loader event, that event holds a strong pointer of
            // its own, so the loader lasts until the event's work is done.
            adLoader = nullptr;
        }
    } catch (const std::exception& e) {
        LogError(std::string("DestroyAd ") + e.what());
    }
}

void AdmobNativeUI::CancelReloadAd() { CancelInvoke(kReload); }

void AdmobNativeUI::DelayReloadAd(float seconds) {
    Invoke(kReload, seconds, [this] { LoadAd(); });
}

engine::Routine AdmobNativeUI::DOLoadAd(AdResult result, std::string id, std::string placement, std::string item,
                                        float timeOut, bool showOnLoaded, bool autoReload) {
    const auto user = AdsManager::UserData();
    if (user->isVIP() || user->isRemovedAds()) {
        // Reported straight to the caller's callback; an onResult stored by an earlier request
        // stays untouched.
        if (result) result(AdEvent::ShowNotTime, adType);
        co_return;
    }
    Log("Loading Native... with timeout " + text::Float(timeOut));
    if (!id.empty()) SetadUnitId(std::move(id));
    if (!placement.empty()) placementName = std::move(placement);
    if (!item.empty()) itemName = std::move(item);
    // Stored before LoadAd, which may refuse and report at once.
    onResult = std::move(result);
    isShowOnLoaded = showOnLoaded;
    isAutoReload = autoReload;
    LoadAd();
    // Leaves the loop once the status is neither None nor LoadRequest, or the time runs out. A
    // timeOut of 0 or less does not wait at all.
    while (timeOut > 0 && (_status == AdEvent::None || _status == AdEvent::LoadRequest)) {
        co_await engine::NextFrame{};
        timeOut -= engine::Time::deltaTime();
    }
    // Compares by position in the enum, so reordering AdEvent's values would change which results
    // skip the time-out report.
    if (static_cast<int>(_status) >= static_cast<int>(AdEvent::LoadAvaiable)) co_return;
    Log("Loading Native... TIMEOUT with " + text::Float(timeOut));
    Setstatus(AdEvent::LoadTimeOut);
    // The loader is left alone, so an ad that arrives later is still accepted, but this callback
    // is dropped and does not hear of it.
    ReportResult(AdEvent::LoadTimeOut, true);
}
