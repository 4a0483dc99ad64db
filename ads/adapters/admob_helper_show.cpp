// AdMob: showing rewarded videos, interstitials and rewarded interstitials, with the pause around the
// full-screen ad and the outcome reported to the caller exactly once.
#include "ads/adapters/admob_helper.h"
#include "platform/core/text.h"
#include "platform/sdk/callback.h"

namespace Base::Ads {

namespace admob = engine::sdk::admob;
namespace sdk = engine::sdk;

namespace {

std::string RewardText(const admob::Reward& reward) {
    return reward.type + " " + engine::text::Double(reward.amount);
}

// The network's message in debug mode only.
std::string ShownMessage(const admob::AdError& error) {
    return AdsManager::IsDebug() ? error.GetMessage() : std::string("Unknown");
}

}  // namespace

void AdmobHelper::ShowVideoRewarded(AdResult callback, std::string placement, std::string item) {
    // The lambda only starts the routine: its captures are copied into RewardShow's by-value
    // parameters, which live in the coroutine frame. Reference parameters would dangle once the
    // routine suspends for the show delay.
    StartCoroutine([this, callback, placement, item] { return RewardShow(callback, placement, item); });
}

void AdmobHelper::ShowInterstitial(AdResult callback, std::string placement, std::string item) {
    StartCoroutine([this, callback, placement, item] { return InterShow(callback, placement, item); });
}

void AdmobHelper::ShowRewardedInterstitial(AdResult callback, std::string placement, std::string item) {
    StartCoroutine([this, callback, placement, item] { return RewardInterShow(callback, placement, item); });
}

engine::Routine AdmobHelper::RewardShow(AdResult callback, std::string placement, std::string item) {
    if (!IsInitReward) {
        // The kind starts loading now; the caller hears that nothing could be shown this time.
        RewardInit();
        if (callback) callback(AdEvent::ShowNotAvailable, AdType::Reward);
        co_return;
    }
    // The names are stored before any status change, because SetStatusReward reports whatever
    // names it finds at that moment.
    rewardPlacementName = placement;
    rewardItemName = item;
    // Turns true once the base sequence has run, since that sequence ends by taking the pause and
    // the fallback below must then give it back.
    bool paused = false;
    if (RewardIsReady()) {
        AdsManager::Log(TAG() + "ShowRewarded -> Ready");
        co_await AdsBase::RewardShow(callback);
        paused = true;
    }
    // Asked again because the routine was suspended for kShowDelay, half a second, and the ad may
    // no longer be ready.
    if (RewardIsReady()) {
        auto ad = rewardedAd;
        ad->OnAdFullScreenContentFailed.Subscribe(*this, [this](const admob::AdError& e) { RewardOnShowFailed(e); });
        // The base close reaction runs this action before RewardLoad, so the index is already 0
        // when the next load begins.
        ad->OnAdFullScreenContentClosed.Subscribe(*this,
                                                  [this] { RewardOnClose([this] { adRewardUnitIdIndex = 0; }); });
        ad->OnAdPaid.Subscribe(*this, [this](const admob::AdValue& value) {
            AdsManager::LogImpressionData(AdMediation::ADMOB, value, adRewardUnitId);
        });
        ad->Show(sdk::Owned(*this, [this](const admob::Reward& reward) {
            AdsManager::Log(TAG() + "RewardShow userEarnedRewardCallback: " + RewardText(reward));
            // The base reaction reports ShowSuccess and empties the held callback, so a close that
            // follows finds nothing left to call.
            RewardOnShowSuscess();
            rewardReloadCount = 0;
            adRewardUnitIdIndex = 0;
        }));
        co_return;
    }
    if (paused) pause_.Resume();
    SetStatusReward(AdEvent::ShowNotAvailable);
    // Dropped without a call, because the next line answers the caller directly. If it stayed, a
    // failure of the load started below would answer the same caller a second time.
    onRewardShowSuccess = nullptr;
    if (callback) callback(AdEvent::ShowNotAvailable, AdType::Reward);
    // Gives the load below its full retry budget. In the base's failure reaction, a maximum of 3
    // means retries after 5, 10 and 15 seconds, and a fourth failure schedules none.
    rewardReloadCount = 0;
    RewardLoad();
}

engine::Routine AdmobHelper::InterShow(AdResult callback, std::string placement, std::string item) {
    if (!IsInitInter) {
        InterInit();
        if (callback) callback(AdEvent::ShowNotAvailable, AdType::Inter);
        co_return;
    }
    interPlacemenetName = placement;
    interItemName = item;
    bool paused = false;
    if (InterIsReady()) {
        AdsManager::Log(TAG() + "ShowInterstitial -> Ready");
        co_await AdsBase::InterShow(callback);
        paused = true;
    }
    if (InterIsReady()) {
        auto ad = interstitialAd;
        // An interstitial has no reward event, so the recorded impression counts as the success
        // and answers the caller before the close does.
        ad->OnAdImpressionRecorded.Subscribe(*this, [this] { InterOnShowSuscess(); });
        ad->OnAdFullScreenContentFailed.Subscribe(*this, [this](const admob::AdError& e) { InterOnShowFailed(e); });
        ad->OnAdFullScreenContentClosed.Subscribe(*this,
                                                  [this] { InterOnClose([this] { adInterAdUnitIdIndex = 0; }); });
        ad->OnAdPaid.Subscribe(*this, [this](const admob::AdValue& value) {
            AdsManager::LogImpressionData(AdMediation::ADMOB, value, adInterAdUnitId);
        });
        ad->Show();
        co_return;
    }
    if (paused) pause_.Resume();
    // The caller hears LoadNotAvaiable here but ShowNotAvailable from the uninitialised branch, so
    // it has to treat both as nothing shown.
    SetStatusInter(AdEvent::LoadNotAvaiable);
    onInterShowSuccess = nullptr;
    if (callback) callback(AdEvent::LoadNotAvaiable, AdType::Inter);
    interReloadCount = 0;
    InterLoad();
}

engine::Routine AdmobHelper::RewardInterShow(AdResult callback, std::string placement, std::string item) {
    if (!IsInitRewardInter) {
        RewardInterInit();
        if (callback) callback(AdEvent::ShowNotAvailable, AdType::RewardInter);
        co_return;
    }
    rewardInterPlacementName = placement;
    rewardInterItemName = item;
    bool waited = false;
    if (RewardInterIsReady()) {
        // This kind runs its own steps instead of the base sequence: Show goes out as a status
        // report and the callback is held without being called, so the outcome is the first event
        // the caller hears.
        pause_.Resume();
        AdsManager::Log(TAG() + "RewardInterShow -> Ready");
        SetRewardInterStatus(AdEvent::Show);
        rewardInterReloadCount = 0;
        onRewardInterShowSuccess = callback;
        co_await engine::RealSeconds(kShowDelay);
        waited = true;
    }
    if (RewardInterIsReady()) {
        auto ad = rewardInterAd;
        ad->OnAdFullScreenContentFailed.Subscribe(*this,
                                                  [this](const admob::AdError& e) { RewardInterOnShowFailed(e); });
        ad->OnAdFullScreenContentClosed.Subscribe(*this, [this] {
            RewardInterOnClose();
            adRewardInterUnitIdIndex = 0;
        });
        ad->OnAdPaid.Subscribe(*this, [this](const admob::AdValue& value) {
            AdsManager::LogImpressionData(AdMediation::ADMOB, value, adRewardInterUnitId);
        });
        // Taken after the second ready check, so the fallback below has no pause to give back.
        pause_.Pause();
        ad->Show(sdk::Owned(*this, [this](const admob::Reward& reward) {
            AdsManager::Log(TAG() + "RewardInterShow userEarnedRewardCallback: " + RewardText(reward));
            SetRewardInterStatus(AdEvent::ShowSuccess);
            CallOnce(onRewardInterShowSuccess, AdEvent::ShowSuccess, AdType::Reward);
        }));
        co_return;
    }
    // Only a run that reached the wait has stored its own callback. Otherwise the field may still
    // hold that of an earlier show, which needs it for its own answer.
    if (waited) onRewardInterShowSuccess = nullptr;
    SetRewardInterStatus(AdEvent::ShowNotAvailable);
    if (callback) callback(AdEvent::ShowNotAvailable, AdType::RewardInter);
    rewardInterReloadCount = 0;
    RewardInterLoad();
}

void AdmobHelper::RewardOnShowFailed(const admob::AdError& error) {
    AdsManager::LogError(TAG() + "RewardOnShowFailed: " + ShownMessage(error));
    // The base gives back the pause, reports ShowFailed, answers the held callback and starts the
    // next load.
    AdsBase::RewardOnShowFailed();
}

void AdmobHelper::InterOnShowFailed(const admob::AdError& error) {
    AdsManager::LogError(TAG() + "InterOnShowFailed: " + error.GetMessage());
    AdsBase::InterOnShowFailed();
}

void AdmobHelper::RewardInterOnShowFailed(const admob::AdError& error) {
    AdsManager::LogError(TAG() + "RewardInterOnShowFailed: " + ShownMessage(error));
    SetRewardInterStatus(AdEvent::ShowFailed);
    pause_.Resume();
    CallOnce(onRewardInterShowSuccess, AdEvent::ShowFailed, AdType::RewardInter);
    RewardInterLoad();
}

void AdmobHelper::RewardInterOnClose() {
    AdsManager::Log(TAG() + "RewardInterOnClose: " + EnumName(rewardInterStatus));
    pause_.Resume();
    // Chosen before the status below becomes Close. After an earned reward the callback is already
    // used up and nothing is called; if the player leaves early the status is still Show, so the
    // caller hears Close.
    CallOnce(onRewardInterShowSuccess,
             rewardInterStatus == AdEvent::ShowSuccess ? AdEvent::ShowSuccess : AdEvent::Close, AdType::RewardInter);
    SetRewardInterStatus(AdEvent::Close);
    RewardInterLoad();
}

}  // namespace Base::Ads
