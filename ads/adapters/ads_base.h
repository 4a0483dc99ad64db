#pragma once
// The shared base of the network adapters. For each kind every network serves (rewarded video,
// interstitial, banner) it keeps the status, the caller's pending callback, the names of the current
// request, the unit id and the retry budget; it reports each status change to the mediation core once
// and supplies the default reactions to a failed load (with its timed retry), a failed show, a close
// and a success. The pause around a full-screen ad is the adapter's own, so a close or failure gives
// back only a pause this adapter took.
#include <functional>
#include <string>

#include "ads/core/ads_manager.h"
#include "ads/core/full_screen_pause.h"
#include "ads/types/ad_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

namespace Base::Ads {

// The banner side and the ready reactions every adapter implements itself.
class IAdsBase {
public:
    virtual ~IAdsBase() = default;
    virtual void RewardOnReady() = 0;
    virtual void InterOnReady() = 0;
    virtual void BannerInit() = 0;
    virtual void BannerLoad() = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerDestroy() = 0;
};

template <class T>
class AdsBase : public engine::Behaviour, public IAdsBase {
public:
    AdMediation mediation = AdMediation::NONE;

    AdEvent rewardStatus = AdEvent::None;
    AdResult onRewardShowSuccess;
    std::string rewardPlacementName = "default";
    std::string rewardItemName = "default";
    std::string adRewardUnitId;
    bool IsInitReward = false;
    int rewardReloadMax = 3;
    int rewardReloadCount = 0;

    AdEvent interStatus = AdEvent::None;
    AdResult onInterShowSuccess;
    std::string interPlacemenetName = "default";
    std::string interItemName = "default";
    std::string adInterAdUnitId;
    bool IsInitInter = false;
    int interReloadMax = 3;
    int interReloadCount = 0;

    AdEvent bannerStatus = AdEvent::None;
    std::string bannerPlacemenetName = "default";
    std::string bannerItemName = "default";
    std::string bannerAdUnitId;
    int bannerReloadMax = 3;
    int bannerReloadCount = 0;

    std::string TAG() const { return EnumName(mediation) + " "; }

    AdEvent StatusReward() const { return rewardStatus; }
    void SetStatusReward(AdEvent value) {
        Report(rewardStatus, value, AdType::Reward, rewardPlacementName, rewardItemName, adRewardUnitId);
    }
    AdEvent StatusInter() const { return interStatus; }
    void SetStatusInter(AdEvent value) {
        Report(interStatus, value, AdType::Inter, interPlacemenetName, interItemName, adInterAdUnitId);
    }
    AdEvent StatusBanner() const { return bannerStatus; }
    void SetStatusBanner(AdEvent value) {
        Report(bannerStatus, value, AdType::Banner, bannerPlacemenetName, bannerItemName, bannerAdUnitId);
    }

    virtual void RewardInit() = 0;
    virtual void RewardLoad() = 0;
    virtual void RewardOnLoadFailed() {
        OnLoadFailed(AdType::Reward, rewardStatus, onRewardShowSuccess, rewardReloadCount, rewardReloadMax, "RewardLoad",
                     [this] { SetStatusReward(AdEvent::LoadNotAvaiable); }, [this] { RewardLoad(); });
    }
    virtual void RewardOnShowFailed() {
        pause_.Resume();
        SetStatusReward(AdEvent::ShowFailed);
        CallOnce(onRewardShowSuccess, rewardStatus, AdType::Reward);
        RewardLoad();
    }
    virtual void RewardOnClose(std::function<void()> actionOnClose) {
        pause_.Resume();
        CallOnce(onRewardShowSuccess, rewardStatus, AdType::Reward);
        SetStatusReward(AdEvent::Close);
        if (actionOnClose) actionOnClose();
        RewardLoad();
    }
    virtual void RewardOnShowSuscess() {
        SetStatusReward(AdEvent::ShowSuccess);
        CallOnce(onRewardShowSuccess, AdEvent::ShowSuccess, AdType::Reward);
    }

    virtual void InterInit() = 0;
    virtual void InterLoad() = 0;
    virtual void InterOnLoadFailed() {
        OnLoadFailed(AdType::Inter, interStatus, onInterShowSuccess, interReloadCount, interReloadMax, "InterLoad",
                     [this] { SetStatusInter(AdEvent::LoadNotAvaiable); }, [this] { InterLoad(); });
    }
    virtual void InterOnShowFailed() {
        pause_.Resume();
        SetStatusInter(AdEvent::ShowFailed);
        CallOnce(onInterShowSuccess, interStatus, AdType::Inter);
        InterLoad();
    }
    virtual void InterOnShowSuscess() {
        SetStatusInter(AdEvent::ShowSuccess);
        CallOnce(onInterShowSuccess, AdEvent::ShowSuccess, AdType::Inter);
    }
    virtual void InterOnClose(std::function<void()> actionOnClose) {
        pause_.Resume();
        CallOnce(onInterShowSuccess, interStatus, AdType::Inter);
        SetStatusInter(AdEvent::Close);
        if (actionOnClose) actionOnClose();
        InterLoad();
    }

    // The base part of a show, run by the adapter once its ad is ready: the game runs again for a
    // short real-time wait (so it ends also when the game was paused by someone else), the caller
    // hears Show, and the game is paused right before the adapter puts the ad on screen.
    engine::Routine RewardShow(AdResult result) {
        return ShowSequence(AdType::Reward, std::move(result), onRewardShowSuccess, rewardReloadCount,
                            [this] { SetStatusReward(AdEvent::Show); });
    }
    engine::Routine InterShow(AdResult status) {
        return ShowSequence(AdType::Inter, std::move(status), onInterShowSuccess, interReloadCount,
                            [this] { SetStatusInter(AdEvent::Show); });
    }

    // The pause this adapter holds around its full-screen ads.
    FullScreenPause& pause() { return pause_; }

protected:
    static constexpr float kShowDelay = 0.5f;

    // Calls a held callback once and drops it.
    static void CallOnce(AdResult& pending, AdEvent event, AdType type) {
        if (!pending) return;
        AdResult call = std::move(pending);
        pending = nullptr;
        call(event, type);
    }

    void Report(AdEvent& stored, AdEvent value, AdType type, const std::string& placement, const std::string& item,
                const std::string& unitId) {
        if (stored == value) return;
        stored = value;
        AdsManager::SetStatus(type, value, placement, item, mediation, unitId);
    }

    // The default load-failure reaction; returns the delay of the retry it scheduled (0 for none).
    float OnLoadFailed(AdType type, const AdEvent& status, AdResult& pending, int& count, int maximum,
                       const std::string& loadName, const std::function<void()>& setFailed,
                       std::function<void()> load) {
        pause_.Resume();
        setFailed();
        CallOnce(pending, status, type);
        if (count >= maximum) return 0;
        const float delay = 5.0f * static_cast<float>(count) + 5.0f;
        ++count;
        Invoke(loadName, delay, std::move(load));
        return delay;
    }

    engine::Routine ShowSequence(AdType type, AdResult result, AdResult& pending, int& reloadCount,
                                 std::function<void()> setShow) {
        pause_.Resume();
        setShow();
        pending = result;
        if (result) result(AdEvent::Show, type);
        co_await engine::RealSeconds(kShowDelay);
        reloadCount = 0;
        pause_.Pause();
    }

    FullScreenPause pause_;
};

}  // namespace Base::Ads
