// The gates of interstitial and rewarded requests: player status, level, pacing, the
// interstitial-to-rewarded ratio and a pending request.
#include <cmath>
#include <exception>

#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"

namespace Base::Ads {

namespace {

std::string Upper(bool value) { return engine::text::ToUpperInvariant(engine::text::Bool(value)); }

// Tells whether the last recorded full-screen ad still holds the screen or is about to.
// ShowSuccess and Close count as busy too, so the pacing gates stay shut until a later full-screen
// status, such as LoadRequest, replaces them in the record.
bool Busy() {
    if (!IsFullScreen(AdsManager::core.LastAdType)) return false;
    switch (AdsManager::core.LastAdEvent) {
        case AdEvent::ShowRequest:
        case AdEvent::Show:
        case AdEvent::ShowSuccess:
        case AdEvent::Close: return true;
        default: return false;
    }
}

// Shared by both pacing gates: open once `required` whole seconds have passed and nothing is busy.
bool Paced(float required, bool& cached, std::string_view label) {
    // Starts shut, so a busy ad leaves the gate false however long the wait has been.
    cached = false;
    const double seconds = AdsManager::Now() - AdsManager::LastTimeShowAd();
    // The fraction is dropped before comparing: with 30 required, 29.9 seconds count as 29 and the
    // gate stays shut, while 30.0 opens it.
    const auto elapsed = static_cast<long long>(std::floor(seconds));
    if (!Busy()) cached = required <= static_cast<float>(elapsed);
    engine::Log::Warning(std::string(label) + engine::text::Bool(cached) +
                         " - totalTimePlay: " + engine::text::Format(seconds, "#0.0") +
                         " - timePlayToShowAds: " + engine::text::Float(required) + " is " +
                         EnumName(AdsManager::core.LastAdType) + " is " + EnumName(AdsManager::core.LastAdEvent) +
                         " --> return " + Upper(cached));
    return cached;
}

}  // namespace

// The clock behind all pacing. A time handed to SetLastTimeShowAd must come from here, or the
// difference taken in the gates means nothing.
double AdsManager::Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

// With no ad recorded yet, the last one is taken to be 600 seconds back, so a required wait of up
// to 600 seconds is already over. The value is stored on the first read; otherwise it would move
// along with the clock and the elapsed time would stand at 600.
double AdsManager::LastTimeShowAd() {
    if (!core.lastTimeShowAd) core.lastTimeShowAd = Now() - 600;
    return *core.lastTimeShowAd;
}

void AdsManager::SetLastTimeShowAd(double seconds) { core.lastTimeShowAd = seconds; }

// Either flag alone is enough. Interstitials, banner and medium-rectangle requests ask this;
// ShowVideoReward does not, so these players can still ask for a reward.
bool AdsManager::IsNotShowAds() {
    const auto user = UserData();
    return user->isVIP() || user->isRemovedAds();
}

bool AdsManager::IsTimeToShowAds() {
    const auto config = GameConfig();
    // The step is added once per watched ad, up to two. With a base of 30 and a step of 5 the wait
    // is 30, then 35, then 40 from the second ad on; a negative step shortens it instead.
    const float required = config->timePlayToShowAd() +
                           config->timePlayToShowAdReduce() * static_cast<float>(std::min<int64_t>(UserData()->adTotal(), 2));
    return Paced(required, core.isTimeToShowAds, "[AdsManager] ----------------> timePlayToShowAds: ");
}

// Uses the same last-ad time and busy check as IsTimeToShowAds, so an interstitial also delays an
// app-open ad. Only the required wait and the field that keeps the result differ.
bool AdsManager::IsTimeToShowAdOpen() {
    return Paced(GameConfig()->timePlayToShowOpenAd(), core.isTimeToShowAdOpen,
                 "[AdsManager] ----------------> isTimeToShowAdOpen:  ");
}

// True when at least one adapter has an interstitial, whichever network is the default. AdMob's
// rewarded interstitial is not counted, although routing may fall back to it.
bool AdsManager::InterIsReady() {
    if (!instance) return false;
    return (instance->iron && instance->iron->InterIsReady()) || (instance->max && instance->max->InterIsReady()) ||
           (instance->admob && instance->admob->InterIsReady());
}

// Like InterIsReady, this asks the adapters directly, without looking at the default network or
// the network list.
bool AdsManager::RewardIsReady() {
    if (!instance) return false;
    return (instance->iron && instance->iron->RewardIsReady()) || (instance->max && instance->max->RewardIsReady()) ||
           (instance->admob && instance->admob->RewardIsReady());
}

namespace {

// Log text only. The caller has already written "IRON ", so the IRON value comes first and MAX
// follows with its own label.
std::string Readiness() {
    AdsManager* core = AdsManager::instance.get();
    const bool iron = core && core->iron && core->iron->InterIsReady();
    const bool max = core && core->max && core->max->InterIsReady();
    return engine::text::Bool(iron) + " MAX " + engine::text::Bool(max);
}

std::string OrDefault(std::string text) { return text.empty() ? "default" : text; }

}  // namespace

// Runs the gates in order: player status, then level and pacing, then the interstitial-to-rewarded
// ratio. The first three answer a refusal with ShowNotTime at once and leave the status record
// alone; a request that gets through is recorded as ShowRequest and handed to RouteInterstitial.
void AdsManager::ShowInterstitial(AdResult callback, std::string placementName, std::string itemName,
                                  bool forceToShow) {
    try {
        CheckInstance();
        Init(true);
        const auto config = GameConfig();
        // Kept in the core because RouteInterstitial reads it there when it decides whether a
        // rewarded ad may stand in.
        core.interToReward = config->forceInterToReward;
        AdmobHelper* admob = ADMOB();
        LogWarning("[AdsManager] ShowInterstitial IRON " + Readiness() + " ADMOB " +
                   engine::text::Bool(admob && admob->InterIsReady()) + " ADMOB InterReward " +
                   engine::text::Bool(admob && admob->RewardInterIsReady()) + " LastAdEvent " +
                   EnumName(core.LastAdEvent) + " Placement " + placementName + " Item " + itemName);
        // Comes before the forceToShow test, so a forced request is refused here as well.
        if (IsNotShowAds()) {
            const auto user = UserData();
            LogWarning("[AdsManager] ----------------> IsNotShowAds: isVIP: " + engine::text::Bool(user->isVIP()) +
                       " isRemovedAds: " + engine::text::Bool(user->isRemovedAds()) +
                       " isTimeToShowAdOpen --> return FALSE");
            callback(AdEvent::ShowNotTime, AdType::Inter);
            return;
        }
        // Forcing skips the level and pacing gates only; the ratio below still applies.
        if (!forceToShow) {
            const auto user = UserData();
            const int fromLevel = config->adShowFromLevel();
            // The level itself passes: with adShowFromLevel at 3, a player with 2 completed is
            // refused and one with 3 goes on.
            if (user->totalComplete < fromLevel) {
                LogWarning("[AdsManager] ----------------> totalComplete/adShowFromLevel " +
                           engine::text::Int(user->totalComplete) + "/" + engine::text::Int(fromLevel) +
                           " --> return FALSE --> Please make sure UserData.totalComplete >= GameConfig.adShowFromLevel");
                callback(AdEvent::ShowNotTime, AdType::Inter);
                return;
            }
            if (!IsTimeToShowAds()) {
                callback(AdEvent::ShowNotTime, AdType::Inter);
                return;
            }
        }
        // A ratio of zero or less turns this off. With a ratio of 3 and no rewarded ad yet, three
        // interstitials give 3.001 / 1, so the next request becomes a rewarded one. After that
        // reward the value is 3.001 / 2, and interstitials go on until six give 6.001 / 2. The
        // 0.001 tips an exact tie over the limit.
        const double ratio = SettingsAds()->ratioInterPerReward;
        if (ratio > 0 && (core.TotalInterSuccess + 0.001) / (core.TotalRewardSuccess + 1) >= ratio) {
            Log("[AdsManager] ShowInterstitial RatioInterPerReward " + engine::text::Int(core.TotalInterSuccess) + "/" +
                engine::text::Int(core.TotalRewardSuccess));
            // From here the rewarded request's own rules hold: it may be refused as pending, and
            // its refusals reach the caller with AdType::Reward. The arguments are moved away, so
            // nothing after this may use them.
            ShowVideoReward(std::move(callback), std::move(placementName), std::move(itemName));
            return;
        }
        // Queued before routing, so a status that a network reports while it is being asked is
        // recorded after ShowRequest and not overwritten by it. Watched relies on this order too.
        SetStatus(AdType::Inter, AdEvent::ShowRequest, placementName, itemName, DefaultMediation(), "");
        // The callback is copied, not moved, so the handler below can still answer the caller.
        RouteInterstitial(callback, OrDefault(placementName), OrDefault(itemName));
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] ShowInterstitial Exception: ") + e.what());
        if (callback) callback(AdEvent::ShowFailed, AdType::Inter);
    }
}

// Has no player, level or pacing gate; only a pending request refuses it. It is also reached from
// ShowInterstitial when the ratio calls for a rewarded ad.
void AdsManager::ShowVideoReward(AdResult callback, std::string placementName, std::string itemName) {
    if (!instance) {
        LogError(
            "[AdsManager] could not find the AdsManager object. Please ensure you have added the AdsManager Prefab "
            "to your scene.");
        callback(AdEvent::ShowNotAvailable, AdType::Reward);
        return;
    }
    try {
        Init(true);
        // A ShowRequest blocks whatever full-screen type it was for, an interstitial included. An
        // ad already at Show blocks only if it is a rewarded one or a rewarded interstitial.
        const bool pending = core.LastAdEvent == AdEvent::ShowRequest ||
                             (core.LastAdEvent == AdEvent::Show &&
                              (core.LastAdType == AdType::Reward || core.LastAdType == AdType::RewardInter));
        if (pending) {
            LogWarning("[AdsManager] ShowVideoReward - is ShowRequest --> RETURN");
            callback(AdEvent::ShowNotTime, AdType::Reward);
            return;
        }
        AdmobHelper* admob = ADMOB();
        LogWarning("[AdsManager] ShowVideoReward IRON " +
                   engine::text::Bool(instance->iron && instance->iron->RewardIsReady()) + " MAX " +
                   engine::text::Bool(instance->max && instance->max->RewardIsReady()) + " ADMOB Reward " +
                   engine::text::Bool(admob && admob->RewardIsReady()) + " ADMOB InterReward " +
                   engine::text::Bool(admob && admob->RewardInterIsReady()) + " LastAdEvent " +
                   EnumName(core.LastAdEvent) + " Placement " + placementName + " Item " + itemName);
        // Must be queued before routing, as in ShowInterstitial, so that the network's own reports
        // land on top of it.
        SetStatus(AdType::Reward, AdEvent::ShowRequest, placementName, itemName, DefaultMediation(), "");
        RouteReward(callback, OrDefault(placementName), OrDefault(itemName));
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] ShowVideoReward Exception: ") + e.what());
        // An exception answers with Exception here but with ShowFailed in ShowInterstitial, so a
        // caller using both has to treat either as an end.
        if (callback) callback(AdEvent::Exception, AdType::Reward);
    }
}

}  // namespace Base::Ads
