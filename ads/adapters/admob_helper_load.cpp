// AdMob: start-up after consent, the kinds' initialisation, loads over each kind's unit-id list and
// the retries of failed loads.
#include <exception>
#include <functional>
#include <optional>

#include "ads/adapters/admob_helper.h"
#include "ads/adapters/admob_test_ids.h"
#include "services/consent/ump.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/sdk/admob_mobile_ads.h"
#include "platform/sdk/callback.h"
#include "platform/sdk/masked_id.h"
#include "platform/sdk/ump.h"

namespace Base::Ads {

namespace admob = engine::sdk::admob;
namespace sdk = engine::sdk;

// One kind's load, told by its own names and fields.
struct AdmobHelper::KindLoad {
    // Selects the test unit id in LoadUnitId.
    AdType kind;
    const char* statusLabel;      // "RewardLoad: Status: "
    const char* loadingWarning;   // "... is loading --> return"
    const char* loadLabel;        // "RewardedAd Load: "
    const char* emptyWarning;     // "... UnitId NULL or Empty --> return"
    const char* tryLog;           // logged right before the request, or null
    // Load reads this to refuse a second request while the kind is at LoadRequest.
    std::function<AdEvent()> status;
    std::function<void(AdEvent)> setStatus;
    // True while an ad object is held, even one that can no longer be shown; `ready` tells the two
    // apart. Held but not ready leads to `forget` and a new request.
    std::function<bool()> holds;
    std::function<bool()> ready;
    std::function<void()> forget;     // destroys the held ad
    std::function<void()> onReady;
    // Receives the trimmed unit id and returns before the ad is there; the result comes later
    // through the SDK callback, which uses the adapter and not this struct.
    std::function<void(const std::string&)> request;
    // The same handler as for a failure reported by the SDK, so an exception in the request gets
    // the same retry.
    std::function<void(const admob::LoadAdError&)> fail;
};

// Picks the id at `index` and writes both back to the caller's fields. The failure handlers simply
// add one to the index, and the remainder wraps it: with three ids, a failure at index 2 makes it
// 3, and 3 % 3 starts again at 0. An empty list leaves `unitId` as it was, and the size check also
// prevents a remainder by zero.
std::string AdmobHelper::LoadUnitId(std::vector<std::string>& list, int& index, std::string& unitId, AdType kind) {
    if (!list.empty()) {
        index = static_cast<int>(static_cast<size_t>(index) % list.size());
        unitId = list[static_cast<size_t>(index)];
        if (kind == AdType::Reward) AdsManager::LogWarning("RewardedAd UnitId SWITCH ----------------------------------------------------------");
    }
    // Comes after the list lookup, so the test id wins over the configured one while the index is
    // still wrapped.
    if (AdsManager::SettingsAds()->useAdmobTestAdUnitId) unitId = AdmobTestUnitId(kind);
    return unitId;
}

// Shared path of the three full-screen kinds: refuse while loading, pick the id, check consent,
// reuse a held ad that is still ready, otherwise release it and request a new one. The caller's
// list, index and id are changed in place.
void AdmobHelper::Load(const KindLoad& k, std::vector<std::string>& list, int& index, std::string& unitId) {
    AdmobHelper& helper = *this;
    // Tells the outer catch whether LoadRequest has been reported. An exception before that point
    // is logged and leaves the status alone.
    bool requested = false;
    try {
        AdsManager::Log(helper.TAG() + k.statusLabel + EnumName(k.status()));
        if (k.status() == AdEvent::LoadRequest) {
            AdsManager::LogWarning(k.loadingWarning);
            return;
        }
        const std::string id = LoadUnitId(list, index, unitId, k.kind);
        AdsManager::Log(helper.TAG() + k.loadLabel + sdk::MaskedId(id) + " Settings.useAdmobTestAdUnitId: " +
                        engine::text::Bool(AdsManager::SettingsAds()->useAdmobTestAdUnitId));
        if (id.empty()) {
            AdsManager::LogWarning(k.emptyWarning);
            return;
        }
        // No ad request leaves the game before consent allows it.
        if (!UMP::CanRequestAds()) {
            AdsManager::LogWarning(helper.TAG() + "CanRequestAds: FALSE --> return");
            return;
        }
        if (k.holds()) {
            // An ad that can still be shown is reported as ready again instead of being replaced,
            // so calling a load twice costs no extra request.
            if (k.ready()) {
                k.onReady();
                return;
            }
            // Has its own try, so an error while destroying the old ad does not prevent the new
            // request.
            try {
                k.forget();
            } catch (const std::exception& e) {
                AdsManager::LogException(helper.TAG() + e.what());
            }
        }
        if (k.tryLog) AdsManager::Log(k.tryLog);
        // Set before the request: the check at the top then blocks a second load, and a result
        // that arrives during the call is not overwritten.
        k.setStatus(AdEvent::LoadRequest);
        requested = true;
        k.request(std::string(engine::text::Trim(id)));
    } catch (const std::exception& e) {
        AdsManager::LogException(helper.TAG() + e.what());
        // A request that failed after its status went out ends as a failed load, so the kind is not
        // left loading for ever.
        if (requested) k.fail(admob::LoadAdError(admob::ErrorCode::InternalError, e.what()));
    }
}

// Reads the device values ahead of the first banner placement; CustomPosition reads them itself if
// they are still not positive.
void AdmobHelper::Start() {
    DeviceScale = admob::MobileAds::Utils::GetDeviceScale();
    DeviceSafeWidth = static_cast<float>(admob::MobileAds::Utils::GetDeviceSafeWidth());
}

engine::Routine AdmobHelper::DOInit(std::function<void(bool)> onInitDone, bool loadOnInitDone) {
    // Accepts an empty callback and holds its own copy, since the SDK's answer may come after
    // DOInit has ended.
    auto done = [onInitDone](bool value) {
        if (onInitDone) onInitDone(value);
    };
    // Staggers the first loads, the interstitial after 0.5 and the rewarded video after 1 second.
    // The rewarded interstitial is not started from here.
    auto scheduleLoads = [this] {
        Invoke("InterInit", 0.5f, [this] { InterInit(); });
        Invoke("RewardInit", 1.0f, [this] { RewardInit(); });
    };
    // A repeated call answers true at once and, if asked, schedules the loads again; a kind that
    // is loading or ready sends no second request.
    if (isInit) {
        if (loadOnInitDone) scheduleLoads();
        done(true);
        co_return;
    }
    // A call during a running initialisation hears false immediately and is not told when that
    // initialisation finishes.
    if (isInitializing) {
        done(false);
        co_return;
    }
    isInitializing = true;
    if (!UMP::CanRequestAds()) {
        AdsManager::LogError(TAG() + "UMP ConsentStatus --> " +
                             std::string(sdk::ump::ConsentStatusName(sdk::ump::ConsentInformation::GetConsentStatus())) +
                             " CanRequestAds: FALSE --> NOT INIT");
        // Released before consent is gathered, so that a later DOInit can try again. The caller
        // hears false first, and this routine does not resume the initialisation after the consent
        // step.
        isInitializing = false;
        done(false);
        co_await UMP::DOGatherConsent(nullptr, true);
        co_return;
    }
    const int reloads = AdsManager::SettingsAds()->autoReLoadMax;
    // One setting limits the retries of the four kinds. It is applied before Initialize, so the
    // first loads already use it.
    rewardReloadMax = interReloadMax = rewardInterReloadMax = bannerReloadMax = reloads;
    AdsManager::Log("Init: " + sdk::MaskedId(AdsManager::SettingsAds()->AdmobIds().appId));
    // The ad handlers change game state and start timers, so their events have to arrive on the
    // main thread.
    admob::MobileAds::SetRaiseAdEventsOnMainThread(true);
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        admob::MobileAds::SetAppPauseOnBackground(true);
    // DOInit does not wait for the answer: the routine ends here and the rest happens in the
    // callback, which therefore captures `done` and `scheduleLoads` by value.
    admob::MobileAds::Initialize(sdk::Owned(*this, [this, done, loadOnInitDone, scheduleLoads](
                                                        const admob::InitializationStatus& status) {
        AdsManager::Log("Google Adapter Status Map CHECK ------------------------------------------------");
        for (const auto& [name, adapter] : status.getAdapterStatusMap())
            AdsManager::Log(" Google Adapter " + name + " is " +
                            (adapter.state == admob::AdapterState::Ready ? "Ready" : "NotReady"));
        AdsManager::Log("Google Adapter Status Map DONE ------------------------------------------------");
        // Set whatever the adapters report, as their states are just logged. It comes before the
        // loads and `done`, so a callback that calls BannerInit or MrecShow gets past their
        // `isInit` check.
        isInit = true;
        if (loadOnInitDone) scheduleLoads();
        isInitializing = false;
        done(isInit);
        AdsManager::Log("Initialize: DONE " + status.ToString());
    }));
}

void AdmobHelper::RewardInit() {
    // The id list is taken from the settings once; later calls go straight to the load.
    if (!IsInitReward) {
        adRewardUnitIdList = AdsManager::SettingsAds()->AdmobIds().rewardIds;
        // A preset id is kept, but it matters only with an empty list, because LoadUnitId
        // overwrites it from a filled one.
        if (adRewardUnitId.empty() && !adRewardUnitIdList.empty()) adRewardUnitId = adRewardUnitIdList.front();
        IsInitReward = true;
    }
    RewardLoad();
}

void AdmobHelper::InterInit() {
    // Same one-time set-up as RewardInit, with the interstitial's own list, index and id.
    if (!IsInitInter) {
        adInterAdUnitIdList = AdsManager::SettingsAds()->AdmobIds().interIds;
        if (adInterAdUnitId.empty() && !adInterAdUnitIdList.empty()) adInterAdUnitId = adInterAdUnitIdList.front();
        IsInitInter = true;
    }
    InterLoad();
}

void AdmobHelper::RewardInterInit() {
    // This flag guards the rewarded interstitial's list in the same way, so a list already in use
    // is not replaced between retries.
    if (!IsInitRewardInter) {
        adRewardInterUnitIdList = AdsManager::SettingsAds()->AdmobIds().rewardInterIds;
        if (adRewardInterUnitId.empty() && !adRewardInterUnitIdList.empty())
            adRewardInterUnitId = adRewardInterUnitIdList.front();
        IsInitRewardInter = true;
    }
    RewardInterLoad();
}

void AdmobHelper::RewardLoad() {
    // `k` lives on the stack and is gone when RewardLoad returns. The SDK callback inside
    // `request` therefore captures `this` and must not refer to `k`.
    const KindLoad k{
        AdType::Reward, "RewardLoad: Status: ", "RewardedAd is loading --> return", "RewardedAd Load: ",
        "RewardedAd UnitId NULL or Empty --> return", "RewardedAd try Load",
        [this] { return StatusReward(); }, [this](AdEvent e) { SetStatusReward(e); },
        [this] { return rewardedAd != nullptr; }, [this] { return RewardIsReady(); },
        [this] {
            // The member is emptied before Destroy, so that if Destroy throws, the adapter no
            // longer holds the old ad.
            auto ad = std::exchange(rewardedAd, nullptr);
            ad->Destroy();
        },
        [this] { RewardOnReady(); },
        [this](const std::string& id) {
            admob::RewardedAd::Load(id, {}, sdk::Owned(*this, [this](std::shared_ptr<admob::RewardedAd> ad,
                                                                     std::optional<admob::LoadAdError> error) {
                // An ad that comes with an error counts as failed, and so does an answer with
                // neither; the default error gives the handler something to log.
                if (!ad || error) return RewardOnLoadFailed(error.value_or(admob::LoadAdError()));
                AdsManager::Log("RewardedAd ad loaded with response : " + ad->GetResponseInfo().ToString());
                // Stored before the status is reported, so whoever reacts to LoadAvaiable can
                // already use the ad.
                rewardedAd = std::move(ad);
                RewardOnReady();
            }));
        },
        [this](const admob::LoadAdError& e) { RewardOnLoadFailed(e); }};
    Load(k, adRewardUnitIdList, adRewardUnitIdIndex, adRewardUnitId);
}

void AdmobHelper::InterLoad() {
    const KindLoad k{
        AdType::Inter, "InterLoad: Status: ", "InterstitialAd is loading --> return", "InterstitialAd Load: ",
        "InterstitialAd UnitId NULL or Empty --> return", nullptr,
        [this] { return StatusInter(); }, [this](AdEvent e) { SetStatusInter(e); },
        [this] { return interstitialAd != nullptr; }, [this] { return InterIsReady(); },
        [this] {
            // Emptied first for the same reason as the rewarded ad: an exception from Destroy
            // leaves no old interstitial behind.
            auto ad = std::exchange(interstitialAd, nullptr);
            ad->Destroy();
        },
        [this] { InterOnReady(); },
        [this](const std::string& id) {
            admob::InterstitialAd::Load(id, {}, sdk::Owned(*this, [this](std::shared_ptr<admob::InterstitialAd> ad,
                                                                         std::optional<admob::LoadAdError> error) {
                if (!ad || error) return InterOnLoadFailed(error.value_or(admob::LoadAdError()));
                AdsManager::Log("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
                // The ad must be in place before InterOnReady reports it.
                interstitialAd = std::move(ad);
                InterOnReady();
            }));
        },
        [this](const admob::LoadAdError& e) { InterOnLoadFailed(e); }};
    Load(k, adInterAdUnitIdList, adInterAdUnitIdIndex, adInterAdUnitId);
}

void AdmobHelper::RewardInterLoad() {
    const KindLoad k{
        AdType::RewardInter, "ReInterLoad: Status: ", "RewardedInterstitialAd is loading --> return",
        "RewardedInterstitialAd Load: ", "RewardedInterstitialAd UnitId NULL or Empty --> return",
        "RewardedInterstitialAd Load",
        [this] { return RewardInterStatus(); }, [this](AdEvent e) { SetRewardInterStatus(e); },
        [this] { return rewardInterAd != nullptr; }, [this] { return RewardInterIsReady(); },
        [this] { rewardInterAd->Destroy(); },
        [this] { RewardInterOnReady(); },
        [this](const std::string& id) {
            admob::RewardedInterstitialAd::Load(
                id, {}, sdk::Owned(*this, [this](std::shared_ptr<admob::RewardedInterstitialAd> ad,
                                                 std::optional<admob::LoadAdError> error) {
                    if (!ad || error) return RewardInterOnLoadFailed(error.value_or(admob::LoadAdError()));
                    // The new ad replaces the old pointer before LoadAvaiable goes out, so
                    // RewardInterIsReady already looks at the new ad.
                    rewardInterAd = std::move(ad);
                    SetRewardInterStatus(AdEvent::LoadAvaiable);
                }));
        },
        [this](const admob::LoadAdError& e) { RewardInterOnLoadFailed(e); }};
    Load(k, adRewardInterUnitIdList, adRewardInterUnitIdIndex, adRewardInterUnitId);
}

void AdmobHelper::RewardOnReady() {
    SetStatusReward(AdEvent::LoadAvaiable);
    // After a success the retries start over, so the next failure waits 5 seconds again. The
    // waterfall index is not touched here.
    rewardReloadCount = 0;
}

void AdmobHelper::InterOnReady() {
    SetStatusInter(AdEvent::LoadAvaiable);
    // Gives the interstitial its full number of retries again after a successful load.
    interReloadCount = 0;
}

void AdmobHelper::RewardInterOnReady() { SetRewardInterStatus(AdEvent::LoadAvaiable); }

// Writes the log line and schedules nothing. `count` must be the value before it is raised, so
// that the delay shown belongs to the coming retry: 5 per retry at count 2 gives 15 seconds, 15
// per retry at count 1 gives 30.
void AdmobHelper::LogLoadFailure(std::string_view what, const admob::LoadAdError& error, int count, int maximum,
                                 float perRetry, std::string_view indexLabel, int index, std::string_view idLabel,
                                 const std::string& unitId) {
    // With the retries used up the line shows a delay of 0, meaning that no retry follows.
    const float delay = count < maximum ? perRetry * static_cast<float>(count) + perRetry : 0;
    std::string line = TAG() + std::string(what) + error.GetMessage() + " re-trying in " + engine::text::Float(delay) +
                       " seconds " + engine::text::Int(count) + "/" + engine::text::Int(maximum) +
                       std::string(indexLabel) + engine::text::Int(index);
    // An empty label leaves the unit id out, as the rewarded interstitial does.
    if (!idLabel.empty()) line += std::string(idLabel) + sdk::MaskedId(unitId);
    AdsManager::LogError(line);
}

void AdmobHelper::RewardOnLoadFailed(const admob::LoadAdError& error) {
    LogLoadFailure("RewardOnLoadFailed Error: ", error, rewardReloadCount, rewardReloadMax, 5, " adRewardUnitIdIndex: ",
                   adRewardUnitIdIndex, " adRewardUnitId: ", adRewardUnitId);
    // Raised after logging, so the line names the unit that failed, and before the shared handling
    // in AdsBase, so the next load takes the next id.
    ++adRewardUnitIdIndex;
    AdsBase::RewardOnLoadFailed();
}

void AdmobHelper::InterOnLoadFailed(const admob::LoadAdError& error) {
    LogLoadFailure("InterOnLoadFailed Error: ", error, interReloadCount, interReloadMax, 5, " adInterAdUnitIdIndex: ",
                   adInterAdUnitIdIndex, " adInterAdUnitId: ", adInterAdUnitId);
    // Same order as for the rewarded video: log the failed unit, move to the next one, then leave
    // the rest to AdsBase.
    ++adInterAdUnitIdIndex;
    AdsBase::InterOnLoadFailed();
}

// This kind does its own failure handling here, where the other two pass it to AdsBase: it reports
// the status, lifts the pause, answers the caller and plans the retry.
void AdmobHelper::RewardInterOnLoadFailed(const admob::LoadAdError& error) {
    LogLoadFailure("RewardInterOnLoadFailed Error: ", error, rewardInterReloadCount, rewardInterReloadMax, 15,
                   " adRewardInterUnitIdIndex: ", adRewardInterUnitIdIndex, "", "");
    ++adRewardInterUnitIdIndex;
    SetRewardInterStatus(AdEvent::LoadNotAvaiable);
    pause_.Resume();
    CallOnce(onRewardInterShowSuccess, AdEvent::LoadNotAvaiable, AdType::RewardInter);
    if (rewardInterReloadCount < rewardInterReloadMax) {
        // Waits 15, 30 and then 45 seconds when the maximum is 3, and a fourth failure plans
        // nothing. The delay is taken before the count goes up, which keeps it equal to the one
        // LogLoadFailure has just written.
        const float delay = 15.0f * static_cast<float>(rewardInterReloadCount) + 15.0f;
        ++rewardInterReloadCount;
        Invoke("RewardInterLoad", delay, [this] { RewardInterLoad(); });
    }
}

}  // namespace Base::Ads
