// Routing of a request that passed the gates: the default network serves it when it has an ad ready,
// otherwise a fixed chain of fallbacks is tried (each logged as a route event); when nothing is
// ready a network is still asked, so its failure answers the caller, and a backup initialisation of
// AdMob is queued for the next request.
#include <algorithm>

#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "services/consent/ump.h"
#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/engine.h"
#include "platform/core/main_thread_queue.h"

namespace Base::Ads {

namespace {

// Membership in the configured network list. Fallback networks must be listed to be used; the
// default network is used without this test.
bool Listed(AdMediation network) {
    const auto& list = AdsManager::AdsNetwork();
    return std::find(list.begin(), list.end(), network) != list.end();
}

// Every event other than Show and ShowRequest counts as an end of the request, so ShowSuccess and
// Close do as well as the failures.
bool Answers(AdEvent event) { return event != AdEvent::Show && event != AdEvent::ShowRequest; }

// The caller's callback, watched: when a network answers the request with an end (a failure, most
// often) without reporting a status of its own, the core records that end for its pending request,
// so the request never leaves the core busy. It records no analytics event of its own.
AdResult Watched(AdResult callback, AdType requested) {
    // Keeps the type that was asked for, because a fallback may answer with another one: an
    // interstitial served by a rewarded ad can report Reward, while the record still says Inter.
    return [callback = std::move(callback), requested](AdEvent event, AdType type) {
        if (Answers(event)) {
            // Queued after the request's own bookkeeping, which was queued first.
            engine::MainThreadQueue::Post([event, requested] {
                auto& core = AdsManager::core;
                // Changes the record only if it is still this request's ShowRequest. If the
                // network has reported through SetStatus, that later status stays.
                if (core.LastAdEvent == AdEvent::ShowRequest && core.LastAdType == requested) core.LastAdEvent = event;
            });
        }
        // The caller hears at once, before the queued correction of the record has run.
        if (callback) callback(event, type);
    };
}

// What a routing reads once: the adapters, the switches and the default network.
struct Route {
    // The order of these fields matters twice: the constructor initialises later ones from earlier
    // ones, and both routing functions unpack the struct by position. A field added or moved here
    // needs the same change in both unpackings.
    AdType kind;
    AdResult callback;
    // References to the router's arguments, so a Route must not outlive the call that built it.
    const std::string& placement;
    const std::string& item;
    // Each adapter pointer may be null, and the routes test them before use.
    IronHelper* iron;
    MaxHelper* max;
    AdmobHelper* admob;
    bool force;
    // Shared ownership keeps the configuration alive for the whole routing.
    std::shared_ptr<::GameConfig> config;
    AdMediation def;
    // Also implies that the adapter exists, which is why the code guarded by it uses admob without
    // a null test.
    bool admobListed;
    // Means something only when the default is IRON or MAX. For any other default it is false and
    // the names read MAX, so the AdMob branches do not use them.
    bool isIron;
    std::string name;
    std::string lower;

    // AdsManager::instance must exist, since it is read without a test. The caller's callback is
    // wrapped here, so every network asked through this route receives the watched one.
    Route(AdType k, AdResult caller, const std::string& p, const std::string& i)
        : kind(k), callback(Watched(std::move(caller), k)), placement(p), item(i),
          iron(AdsManager::instance->iron.get()), max(AdsManager::instance->max.get()),
          admob(AdsManager::instance->admob.get()), force(AdsManager::core.TestForceBackup),
          config(AdsManager::GameConfig()), def(AdsManager::DefaultMediation()),
          admobListed(Listed(AdMediation::ADMOB) && admob), isIron(def == AdMediation::IRON),
          name(isIron ? "IRON" : "MAX"), lower(isIron ? "iron" : "max") {}

    // The route event: "ad_" + the kind's name + the route's suffix.
    void Log(std::string_view suffix, AdMediation network) const {
        // The kind's name keeps its case here, unlike in the status events, where it is lowered.
        // No ad unit is known yet at this point, so "none" is sent, which ParamsBase passes on
        // unmasked.
        AdsManager::LogEvent(kind, "ad_" + EnumName(kind) + std::string(suffix),
                             AdsManager::ParamsBase(kind, placement, item, network, "none"));
    }
};

}  // namespace

// Walks the candidates in order and returns after the first that is ready, so one request starts
// one show. For IRON or MAX the order is own interstitial, the other network, AdMob interstitial,
// AdMob rewarded interstitial, then the network's own rewarded ad. If none is ready, the default
// network is asked all the same and a backup may be queued.
void AdsManager::RouteInterstitial(AdResult caller, const std::string& placement, const std::string& item) {
    const Route r(AdType::Inter, std::move(caller), placement, item);
    // Unpacked by position. p and i are the same strings as placement and item, which the code
    // below uses.
    const auto& [kind, callback, p, i, iron, max, admob, force, config, def, admobListed, isIron, name, lower] = r;
    auto route = [&r](std::string_view suffix, AdMediation network) { r.Log(suffix, network); };
    auto admobInter = [&] { admob->ShowInterstitial(callback, placement, item); };
    auto admobRewardInter = [&] { admob->ShowRewardedInterstitial(callback, placement, item); };

    if (def == AdMediation::IRON || def == AdMediation::MAX) {
        auto ownReady = [&] { return isIron ? (iron && iron->InterIsReady()) : (max && max->InterIsReady()); };
        // The other network must be listed, present and ready. A true result therefore guarantees
        // the pointer that otherShow uses untested.
        auto otherReady = [&] {
            return isIron ? (Listed(AdMediation::MAX) && max && max->InterIsReady())
                          : (Listed(AdMediation::IRON) && iron && iron->InterIsReady());
        };
        // Can be reached with no adapter, unlike otherShow, so it answers ShowNotAvailable itself;
        // otherwise the caller would wait for a result that never comes.
        auto ownShow = [&] {
            if (isIron && iron) iron->ShowInterstitial(callback, placement, item);
            else if (!isIron && max) max->ShowInterstitial(callback, placement, item);
            else callback(AdEvent::ShowNotAvailable, AdType::Inter);
        };
        auto otherShow = [&] {
            if (isIron) max->ShowInterstitial(callback, placement, item);
            else iron->ShowInterstitial(callback, placement, item);
        };
        // With the test switch on, a ready ad is passed over here and the fallbacks are tried
        // first.
        if (ownReady() && !force) {
            Log("[AdsManager] ShowInterstitial " + name + " Show");
            ownShow();
            return;
        }
        if (otherReady()) {
            LogWarning("[AdsManager] ShowInterstitial " + name + (isIron ? " --> MAX Show" : " --> IRON Show"));
            route(isIron ? "_iron_max" : "_max_iron", isIron ? AdMediation::MAX : AdMediation::IRON);
            otherShow();
            return;
        }
        if (admobListed && admob->InterIsReady()) {
            LogWarning("[AdsManager] ShowInterstitial " + name + (isIron ? " --> ADMOB Show Inter" : " --> ADMOB Show"));
            route(isIron ? "_iron_admob_inter" : "_max_admob_reward", AdMediation::ADMOB);
            admobInter();
            return;
        }
        // A rewarded interstitial may stand in for an interstitial, but only after both networks
        // and AdMob's plain interstitial had nothing.
        if (admobListed && admob->RewardInterIsReady()) {
            LogWarning("[AdsManager] ShowInterstitial " + name +
                       (isIron ? " --> ADMOB Show Reward Inter" : " --> ADMOB Show"));
            route("_" + lower + "_admob_reward_inter", AdMediation::ADMOB);
            admobRewardInter();
            return;
        }
        const bool ownRewardReady = isIron ? (iron && iron->RewardIsReady()) : (max && max->RewardIsReady());
        // Needs the switch that ShowInterstitial copied from the configuration for this request.
        // Readiness already proves the adapter is there, so it is used below without a test.
        if (core.interToReward && ownRewardReady) {
            LogWarning("[AdsManager] ShowInterstitial " + name + " --> " + name + " Reward");
            route("_Reward", def);
            if (isIron) iron->ShowVideoRewarded(callback, placement, item);
            else max->ShowVideoRewarded(callback, placement, item);
            return;
        }
        LogWarning("[AdsManager] ShowInterstitial " + name + " --> NOT AVAIABLE --> Try init AdUseBackup");
        // Nothing else could serve, so the network is asked anyway and its failure answers the
        // caller. Under the test switch the network may in fact be ready, and then its ad is shown
        // here after all.
        ownShow();
        // Read after the show call, which may itself have changed the status. A load already under
        // way is left to finish, and no AdMob backup is started beside it.
        const AdEvent ownStatus = isIron ? (iron ? iron->StatusInter() : AdEvent::None)
                                         : (max ? max->StatusInter() : AdEvent::None);
        if (ownStatus == AdEvent::LoadRequest) {
            LogWarning("[AdsManager] ShowInterstitial " + name + " Inter --> IS LOADING");
            return;
        }
        // AdMob may be initialised only when consent allows ad requests. If it does not, the reset
        // kind gathers consent again before initialising.
        if (UMP::CanRequestAds()) {
            // At most one backup is queued per request. AdMob's interstitial comes first; once it
            // is initialised, or if its switch is off, the rewarded interstitial gets its turn
            // under a switch of its own.
            if (config->adUseBackup && admobListed && !admob->IsInitInter) {
                LogWarning("[AdsManager] ShowInterstitial " + name + " --> NOT AVAIABLE --> ADMOB Init Inter");
                QueueBackup(Backup::Inter);
            } else if (config->adUseBackupRewardInter && admobListed && !admob->IsInitRewardInter) {
                LogWarning("[AdsManager] ShowInterstitial " + name + " --> NOT AVAIABLE --> ADMOB Init " +
                           (isIron ? "InterReward" : "Reward Inter"));
                QueueBackup(Backup::RewardInter);
            }
        } else {
            LogWarning("[AdsManager] ShowInterstitial " + name + " --> ADMOB --> CanRequestAds: FALSE --> RESET");
            QueueBackup(Backup::ResetInter);
        }
        return;
    }

    // With AdMob as the default there is no other network to turn to, only its other ad kinds.
    // Neither the network list nor the test switch is consulted here. If the adapter is absent,
    // control falls through to the final error.
    if (def == AdMediation::ADMOB && admob) {
        if (admob->InterIsReady()) {
            LogWarning("[AdsManager] ShowInterstitial ADMOB show");
            admobInter();
            return;
        }
        if (admob->RewardInterIsReady()) {
            LogWarning("[AdsManager] ShowInterstitial ADMOB --> ADMOB Show");
            route("_admob_reward_inter", AdMediation::ADMOB);
            admobRewardInter();
            return;
        }
        if (core.interToReward && admob->RewardIsReady()) {
            LogWarning("[AdsManager] ShowInterstitial ADMOB Inter --> ADMOB Reward");
            route("_Reward", def);
            admob->ShowVideoRewarded(callback, placement, item);
            return;
        }
        if (UMP::CanRequestAds()) {
            // adUseBackup is not asked here: AdMob is the main network in this branch, so its
            // interstitial is initialised in any case.
            if (!admob->IsInitInter) {
                LogWarning("[AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> ADMOB Init Inter");
                QueueBackup(Backup::Inter);
            } else if (config->adUseBackupRewardInter && !admob->IsInitRewardInter) {
                LogWarning("[AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter");
                QueueBackup(Backup::RewardInter);
            }
        } else {
            LogWarning("[AdsManager] ShowInterstitial ADMOB --> CanRequestAds: FALSE --> RESET");
            QueueBackup(Backup::ResetInter);
        }
        LogWarning("[AdsManager] ShowInterstitial ADMOB Inter --> NOT AVAIABLE --> Try call show again");
        // The initialisation queued above runs only at a later drain of the queue and cannot serve
        // this request. The call is made so that AdMob's answer reaches the caller.
        admobInter();
        return;
    }

    // Reached when the default is none of the three networks, or is AdMob without its adapter.
    LogError("[AdsManager] ShowInterstitial Show --> NOT AVAIABLE ------------------------------");
    callback(AdEvent::ShowNotAvailable, AdType::Inter);
    // The watched callback corrects only the last event. This full report also brings the player's
    // notice and the analytics events.
    SetStatus(AdType::Inter, AdEvent::ShowNotAvailable, placement, item, def, "");
}

// Follows the same pattern as RouteInterstitial with rewarded ads, and no interstitial ever stands
// in, since it would not be a rewarded ad. AdMob's rewarded interstitial is the last substitute.
void AdsManager::RouteReward(AdResult caller, const std::string& placement, const std::string& item) {
    const Route r(AdType::Reward, std::move(caller), placement, item);
    const auto& [kind, callback, p, i, iron, max, admob, force, config, def, admobListed, isIron, name, lower] = r;
    auto route = [&r](std::string_view suffix, AdMediation network) { r.Log(suffix, network); };
    auto admobReward = [&] { admob->ShowVideoRewarded(callback, placement, item); };
    auto admobRewardInter = [&] { admob->ShowRewardedInterstitial(callback, placement, item); };

    if (def == AdMediation::IRON || def == AdMediation::MAX) {
        // As for interstitials, an absent adapter is answered here so that the caller always gets
        // a result.
        auto ownShow = [&] {
            if (isIron && iron) iron->ShowVideoRewarded(callback, placement, item);
            else if (!isIron && max) max->ShowVideoRewarded(callback, placement, item);
            else callback(AdEvent::ShowNotAvailable, AdType::Reward);
        };
        const bool ownReady = isIron ? (iron && iron->RewardIsReady()) : (max && max->RewardIsReady());
        // The test switch skips a ready rewarded ad in the same way as a ready interstitial.
        if (ownReady && !force) {
            ownShow();
            return;
        }
        // True only if the other adapter exists and is listed, so the calls below need no test of
        // their own.
        const bool otherReady = isIron ? (Listed(AdMediation::MAX) && max && max->RewardIsReady())
                                       : (Listed(AdMediation::IRON) && iron && iron->RewardIsReady());
        if (otherReady) {
            LogWarning("[AdsManager] ShowVideoReward " + name + (isIron ? " --> MAX" : " --> IRON"));
            route(isIron ? "_iron_max" : "_max_iron", isIron ? AdMediation::MAX : AdMediation::IRON);
            if (isIron) max->ShowVideoRewarded(callback, placement, item);
            else iron->ShowVideoRewarded(callback, placement, item);
            return;
        }
        if (admobListed && admob->RewardIsReady()) {
            LogWarning("[AdsManager] ShowVideoReward " + name + " --> ADMOB");
            route("_" + lower + "_admob_reward", AdMediation::ADMOB);
            admobReward();
            return;
        }
        // The rewarded interstitial is tried only after AdMob's plain rewarded ad.
        if (admobListed && admob->RewardInterIsReady()) {
            LogWarning("[AdsManager] ShowVideoReward " + name + (isIron ? " --> ADMOB" : " --> ADMOB RewardInter"));
            route("_" + lower + "_admob_reward_inter", AdMediation::ADMOB);
            admobRewardInter();
            return;
        }
        LogWarning("[AdsManager] ShowVideoReward " + name + (isIron ? "" : " Inter") +
                   " --> NOT AVAIABLE --> Try init AdUseBackup");
        // Asked although it is not ready, or because the test switch found no substitute, so that
        // the caller gets an answer from a network. The backup chosen below helps later requests,
        // not this one.
        ownShow();
        if (UMP::CanRequestAds()) {
            // The plain rewarded ad is prepared first, and the rewarded interstitial on a later
            // request if its own switch is on. Unlike the interstitial route, the default
            // network's load status is not looked at.
            if (config->adUseBackup && admobListed && !admob->IsInitReward) {
                LogWarning("[AdsManager] ShowVideoReward " + name + " --> NOT AVAIABLE --> ADMOB Init Reward");
                QueueBackup(Backup::Reward);
            } else if (config->adUseBackupRewardInter && admobListed && !admob->IsInitRewardInter) {
                LogWarning("[AdsManager] ShowVideoReward " + name + " --> NOT AVAIABLE --> ADMOB Init Reward Inter");
                QueueBackup(Backup::RewardInter);
            }
        } else {
            LogWarning("[AdsManager] ShowVideoReward " + name + " --> ADMOB --> CanRequestAds: FALSE --> RESET");
            // The reset kind asks for consent before it initialises, whichever backup switches are
            // set.
            QueueBackup(Backup::ResetReward);
        }
        return;
    }

    // AdMob as the default needs only its adapter; being in the network list is not required.
    if (def == AdMediation::ADMOB && admob) {
        if (admob->RewardIsReady()) {
            LogWarning("[AdsManager] ShowVideoReward ADMOB Show");
            admobReward();
            return;
        }
        if (admob->RewardInterIsReady()) {
            LogWarning("[AdsManager] ShowVideoReward ADMOB --> ADMOB RewardInter");
            route("_admob_reward_inter", AdMediation::ADMOB);
            admobRewardInter();
            return;
        }
        // Consent is checked first, because no initialisation is of use while requests are not
        // allowed. After that one kind is queued, the plain rewarded ad before the rewarded
        // interstitial.
        if (!UMP::CanRequestAds()) {
            LogWarning("[AdsManager] ShowVideoReward ADMOB --> CanRequestAds: FALSE --> RESET");
            QueueBackup(Backup::ResetReward);
        } else if (!admob->IsInitReward) {
            LogWarning("[AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> ADMOB Init Reward");
            QueueBackup(Backup::Reward);
        } else if (config->adUseBackupRewardInter && !admob->IsInitRewardInter) {
            LogWarning("[AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter");
            QueueBackup(Backup::RewardInter);
        }
        LogWarning("[AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> Try call show again");
        // Called after queueing, yet it runs before the queued initialisation, so it serves to
        // give the caller AdMob's answer.
        admobReward();
        return;
    }

    // No usable default network: the failure is both recorded and answered, so neither the core
    // nor the caller is left waiting.
    LogError("[AdsManager] ShowVideoReward --> NOT AVAIABLE ------------------------------");
    SetStatus(AdType::Reward, AdEvent::ShowNotAvailable, placement, item, def, "");
    callback(AdEvent::ShowNotAvailable, AdType::Reward);
}

// Prepares AdMob for later requests. The plain kinds initialise the adapter and then load one ad
// kind; the reset kinds gather consent first and may bring the banner back as well. It returns at
// once, and the ad request that called it does not wait for the result.
void AdsManager::QueueBackup(Backup backup) {
    // Runs from the next drain of the queue on; the initialisation runs on the adapter, so it stops
    // with it.
    engine::MainThreadQueue::PostRoutine([backup]() -> engine::Routine {
        // Looked up when the routine runs, not when it is queued, since the adapter may have
        // changed in between. The reference is weak, so it has to be tested again after each wait.
        engine::Ref<AdmobHelper> helper = ADMOB();
        if (!helper) co_return;
        // Runs when DOInit reports back. It stops if the initialisation did not succeed or the
        // adapter has gone in the meantime.
        auto initKind = [helper, backup](bool done) {
            if (!done || !helper) return;
            switch (backup) {
                case Backup::Inter:
                case Backup::ResetInter: helper->InterInit(); break;
                case Backup::Reward:
                case Backup::ResetReward: helper->RewardInit(); break;
                case Backup::RewardInter: helper->RewardInterInit(); break;
            }
            // After a reset the AdMob banner is initialised again too, but only if the settings
            // name AdMob as the banner's network.
            if ((backup == Backup::ResetInter || backup == Backup::ResetReward) &&
                SettingsAds()->useBanner == AdMediation::ADMOB)
                helper->BannerInit();
        };
        // Makes the routine only when called, so the initialisation can start either at once or
        // after consent. It holds its own copies of the captures, because it can run after the
        // code that built it.
        auto init = [helper, initKind] { return helper->DOInit(initKind, false); };
        // For a reset, the initialisation is handed to the consent step as a one-time task instead
        // of being started here, so it does not run ahead of the consent.
        if (backup == Backup::ResetInter || backup == Backup::ResetReward)
            co_await UMP::DOGatherConsent(std::make_shared<engine::OnceTask>(*helper, init), true);
        else
            helper->StartCoroutine(init);
    });
}

}  // namespace Base::Ads
