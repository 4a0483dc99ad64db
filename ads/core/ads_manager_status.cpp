// Status bookkeeping: every ad object reports each status change here; on the main thread it becomes
// the last-status record the gates read, the counters of watched ads, a notice to the player and the
// analytics and attribution events. Paid impressions become revenue reports.
#include <exception>

#include "ads/adapters/admob_helper.h"
#include "ads/core/ads_manager.h"
#include "ads/toast/ads_toast.h"
#include "foundation/extensions/string_extensions.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/text.h"
#include "platform/sdk/masked_id.h"

namespace Base::Ads {

namespace {

namespace firebase = engine::sdk::firebase;
namespace appsflyer = engine::sdk::appsflyer;

std::string Lower(std::string_view text) { return engine::text::ToLowerInvariant(text); }

// The fallback is returned as given, so it must already be in lower case.
std::string LowerOr(std::string_view text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : Lower(text);
}

// The types that add to the interstitial total and so to the ratio gate. A rewarded interstitial
// is not among them; Bookkeep counts it as a rewarded ad.
bool CountsAsInter(AdType type) {
    return type == AdType::Inter || type == AdType::AppOpen || type == AdType::InterOpen ||
           type == AdType::MrecInter || type == AdType::NativeInter;
}

void Notice(std::string_view message) { AdsToast::ShowNotice(std::string(message), 1.5f); }

struct AttributionNames {
    const char* eligible;
    const char* displayed;
};

// These strings are the event names as they are sent, so changing one starts a new event in the
// attribution reports. A type without a pair, such as RewardInter, yields nothing and gets only
// the general success event.
std::optional<AttributionNames> AttributionFor(AdType type) {
    switch (type) {
        case AdType::Inter: return AttributionNames{"af_inters_ad_eligible", "af_inters_displayed"};
        case AdType::Reward: return AttributionNames{"af_rewarded_ad_eligible", "af_rewarded_ad_displayed"};
        case AdType::Banner: return AttributionNames{"af_banner_ad_eligible", "af_banner_ad_displayed"};
        case AdType::AppOpen: return AttributionNames{"af_appopen_ad_eligible", "af_appopen_ad_displayed"};
        case AdType::Mrec: return AttributionNames{"af_rectanggle_ad_eligible", "af_rectanggle_ad_displayed"};
        default: return std::nullopt;
    }
}

}  // namespace

// Only queues the work, so the record the gates read does not change until the queue is drained.
// Without an AdsManager the report is dropped.
void AdsManager::SetStatus(AdType adType, AdEvent adEvent, std::string placementName, std::string itemName,
                           AdMediation mediation, std::string adUnitId) {
    if (!instance) return;
    // Each report carries its own arguments, so several reports in one frame are each kept whole.
    engine::MainThreadQueue::Post([=] { Bookkeep(adType, adEvent, placementName, itemName, mediation, adUnitId); });
}

// Full-screen types go through the record, counters and notices first. Every type, banners
// included, then reaches the listeners and the analytics and attribution events.
void AdsManager::Bookkeep(AdType adType, AdEvent adEvent, const std::string& placementName,
                          const std::string& itemName, AdMediation mediation, const std::string& adUnitId) {
    try {
        // Banner-like types are kept out, or a banner status arriving during an interstitial would
        // replace the record and make Busy report a free screen.
        if (IsFullScreen(adType)) {
            core.LastAdEvent = adEvent;
            core.LastAdType = adType;
            core.LastMediation = mediation;
            const auto config = GameConfig();
            switch (adEvent) {
                case AdEvent::LoadRequest:
                case AdEvent::ShowRequest: RefreshReachability(); break;
                // The network had nothing to load, so AdMob is prepared as a backup ahead of the
                // next request. AdMob's own report is excluded, since it cannot be a backup for
                // itself.
                case AdEvent::LoadNotAvaiable: {
                    AdmobHelper* admob = ADMOB();
                    const auto& list = AdsNetwork();
                    const bool admobListed = std::find(list.begin(), list.end(), AdMediation::ADMOB) != list.end();
                    if (mediation != AdMediation::ADMOB && admobListed && admob) {
                        if (config->adUseBackup && adType == AdType::Inter && !admob->IsInitInter)
                            QueueBackup(Backup::Inter);
                        else if (config->adUseBackup && adType == AdType::Reward && !admob->IsInitReward)
                            QueueBackup(Backup::Reward);
                        else if (config->adUseBackupRewardInter)
                            QueueBackup(Backup::RewardInter);
                    }
                    break;
                }
                case AdEvent::ShowFailed:
                case AdEvent::ShowNotAvailable: Notice("Video not ready, please try again...!"); break;
                // Updates two sets of counts: the core's totals, which feed the ratio gate and the
                // "in_session" parameter, and the user's stored ones, which feed the milestones
                // and the pacing step.
                case AdEvent::ShowSuccess: {
                    if (adType != AdType::AppOpen) Notice("Thanks for watching video...!");
                    const auto user = UserData();
                    if (CountsAsInter(adType)) {
                        ++core.TotalInterSuccess;
                        user->SetadInterstitial(user->adInterstitial() + 1);
                    } else if (adType == AdType::Reward || adType == AdType::RewardInter) {
                        ++core.TotalRewardSuccess;
                        user->SetadRewarded(user->adRewarded() + 1);
                    }
                    // Restarts the wait that both pacing gates measure.
                    core.lastTimeShowAd = Now();
                    ++core.TotalSuccess;
                    LogEventTotalAds(adType, placementName, itemName, mediation, adUnitId);
                    break;
                }
                case AdEvent::ShowNoInternet: Notice("Please check your internet connection...!"); break;
                // The wait is restarted at closing as well, so when Close follows ShowSuccess the
                // time spent on the ad's last screen does not count towards it.
                case AdEvent::Close:
                    Notice("Thanks for watching video...!");
                    core.lastTimeShowAd = Now();
                    break;
                default: break;
            }
            Log("----------" + EnumName(mediation) + " " + EnumName(adType) + " " + EnumName(adEvent) + " " +
                engine::sdk::MaskedId(adUnitId));
        }
        OnStateChanged.Invoke(adType, adEvent, placementName, itemName);
        // The parameters are built here, after the switch above, so the event for a success
        // already carries the raised counters. Building them earlier would report the totals from
        // before this ad.
        LogEvent(adType, adEvent, ParamsBase(adType, placementName, itemName, mediation, adUnitId));
        LogAppsFlyer(adType, adEvent, placementName, itemName);
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] SetStatus Exception: ") + e.what());
    }
}

// Takes a snapshot of the counters at the moment of the call, so when it is called decides which
// totals an event carries. If reading them throws, the result is an empty set and the event is
// still sent.
AdParams AdsManager::ParamsBase(AdType adType, std::string_view placementName, std::string_view itemName,
                                AdMediation mediation, std::string_view adUnitId) {
    try {
        const auto user = UserData();
        // A unit id is a setting: the parameter carries it masked ("none" names no unit).
        return AdParams{{"internet", InternetStatus()},
                        {"in_session", engine::text::Int(core.TotalSuccess)},
                        {"session", engine::text::Int(user->session())},
                        {"ad_interstitial", engine::text::Int(user->adInterstitial())},
                        {"ad_rewarded", engine::text::Int(user->adRewarded())},
                        {"ad_total", engine::text::Int(user->adTotal())},
                        // Enumeration names go out as they are.
                        {"ad_platform", ValueText{EnumName(mediation)}},
                        {"placement", LowerOr(placementName, "default")},
                        {"item", LowerOr(itemName, "default")},
                        {"id", adUnitId.empty()    ? std::string("empty")
                               : adUnitId == "none" ? std::string("none")
                                                    : Lower(engine::sdk::MaskedId(adUnitId))},
                        {"type", ValueText{EnumName(adType)}}};
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] ParamsBase Exception: ") + e.what());
        LogError("----------" + EnumName(mediation) + " " + EnumName(adType) + " " + std::string(placementName) + " " +
                 engine::sdk::MaskedId(adUnitId));
        return {};
    }
}

// Parameters given by the caller are sent as they were when queued. If none are given, they are
// built when the task runs, with default names and no network. An empty set counts as given and is
// sent empty.
void AdsManager::LogEvent(AdType adType, std::string eventName, std::optional<AdParams> parameters) {
    engine::MainThreadQueue::Post([adType, eventName = std::move(eventName), parameters = std::move(parameters)] {
        const AdParams sent = parameters ? *parameters : ParamsBase(adType, "default", "default", AdMediation::NONE, "none");
        AdsAnalytics::LogEvent(eventName, sent);
    });
}

// Builds the name from both enumerators in lower case: Inter with ShowSuccess gives
// "ad_inter_showsuccess".
void AdsManager::LogEvent(AdType adType, AdEvent adEvent, std::optional<AdParams> parameters) {
    LogEvent(adType, "ad_" + Lower(EnumName(adType)) + "_" + Lower(EnumName(adEvent)), std::move(parameters));
}

void AdsManager::LogEventTotalAds(AdType adType, std::string placementName, std::string itemName,
                                  AdMediation mediation, std::string adUnitId) {
    engine::MainThreadQueue::Post([=] {
        const AdParams parameters = ParamsBase(adType, placementName, itemName, mediation, adUnitId);
        AdsAnalytics::LogEvent("ad_success", parameters);
        // Read when this runs, so the count includes this ad.
        const int64_t total = UserData()->adTotal();
        // A milestone is sent only when the total equals it exactly. The fifth ad sends
        // "ad_success" and "ad_success_05"; the fourth sends "ad_success" alone. The two-digit
        // format keeps the names in order when sorted.
        for (int64_t milestone : {1, 2, 3, 5, 10, 25, 50, 99}) {
            if (total != milestone) continue;
            AdsAnalytics::LogEvent("ad_success_" + engine::text::FormatInteger(milestone, "00"), parameters);
        }
    });
}

// Show sends the "eligible" event and ShowSuccess the "displayed" one, for types that have such
// names; other statuses send nothing. An empty placement or item stays empty here, without the
// "default" that ParamsBase puts in.
void AdsManager::LogAppsFlyer(AdType adType, AdEvent adEvent, std::string placementName, std::string itemName) {
    engine::MainThreadQueue::Post([=] {
        const appsflyer::EventValues values{{"placement", Lower(placementName)},
                                            {"item", Lower(itemName)},
                                            {"internet", Lower(InternetStatus())}};
        if (const auto names = AttributionFor(adType)) {
            if (adEvent == AdEvent::Show) AdsAnalytics::SendAttributionEvent(names->eligible, values);
            if (adEvent == AdEvent::ShowSuccess) AdsAnalytics::SendAttributionEvent(names->displayed, values);
        }
        // Stands outside the name lookup, so a success is also reported for types that have no
        // pair of names.
        if (adEvent == AdEvent::ShowSuccess) AdsAnalytics::SendAttributionEvent("ad_" + Lower(EnumName(adType)), values);
    });
}

// Turns one paid impression into a Firebase event and a revenue report. The work is queued with
// its own copy of the data, because it fills shared fields of the core that two impressions must
// not write at once.
void AdsManager::LogImpressionData(AdMediation mediation, std::optional<engine::sdk::admob::AdValue> data,
                                   std::string adUnitId) {
    engine::MainThreadQueue::Post([mediation, data, adUnitId] {
        try {
            if (!data) {
                engine::Log::Warning("LogImpressionData: data NULL");
                return;
            }
            // The fields still hold the previous impression, so they are cleared first. Otherwise
            // an impression that does not fill them would be reported with the earlier one's
            // network and revenue.
            core.ad_network.clear();
            core.revenue = 0;
            core.ad_unit_name.clear();
            core.ad_format.clear();
            core.country.clear();
            core.lifetime_revenue = 0;
            auto networkType = appsflyer::MediationNetwork::IronSource;
            if (mediation == AdMediation::ADMOB) {
                // AdMob gives the value in millionths of the currency unit: 12500 becomes 0.0125.
                core.revenue = static_cast<double>(data->value) / 1000000.0;
                core.currency = data->currency_code;
                core.ad_network = "googleadmob";
                networkType = appsflyer::MediationNetwork::GoogleAdMob;
                Log("LogImpressionData: " + engine::text::Int(data->value) + " revenue: " +
                    engine::text::Double(core.revenue) + " " + data->currency_code + " precision: " +
                    std::string(engine::sdk::admob::PrecisionTypeName(data->precision)));
            }
            // Drops impressions with no network, with zero or negative revenue, or with more than
            // 1000, so an absurd value does not distort the reports. Exactly 1000 still passes.
            if (core.ad_network.empty() || core.revenue <= 0 || core.revenue > 1000) {
                engine::Log::Warning("LogImpressionData: " + engine::text::Format(core.revenue, "#0.000000") +
                                     " ad_network: " + core.ad_network);
                return;
            }
            // Covers the Firebase events only. The revenue report further down goes out even when
            // analytics is not ready.
            if (AdsAnalytics::AnalyticsReady()) {
                const std::vector<firebase::Parameter> parameters{
                    {firebase::Analytics::ParameterAdPlatform, Base::RegexToId(EnumName(mediation))},
                    {firebase::Analytics::ParameterAdSource, Base::RegexToId(core.ad_network)},
                    {firebase::Analytics::ParameterAdUnitName, Base::RegexToId(core.ad_unit_name)},
                    {firebase::Analytics::ParameterAdFormat, Base::RegexToId(core.ad_format)},
                    {firebase::Analytics::ParameterValue, core.revenue},
                    {firebase::Analytics::ParameterCurrency, core.currency},
                    {"country", core.country},
                    {"lifetime_revenue", core.lifetime_revenue}};
                if (mediation == AdMediation::ADMOB) {
                    // The event name depends on the platform, and on anything other than Android
                    // and iOS, such as an editor, no impression event is sent.
                    const auto platform = engine::Application::platform();
                    if (platform == engine::RuntimePlatform::Android)
                        AdsAnalytics::LogImpression("ad_impression_android", parameters);
                    else if (platform == engine::RuntimePlatform::IPhonePlayer)
                        AdsAnalytics::LogImpression("ad_impression_ios", parameters);
                } else {
                    AdsAnalytics::LogImpression(firebase::Analytics::EventAdImpression, parameters);
                    AdsAnalytics::LogImpression("paid_ad_impression", parameters);
                }
            }
            AdsAnalytics::LogAdRevenue("googleadmob", networkType, core.revenue, core.currency,
                                       {{"country", ""}, {"ad_unit", ""}, {"ad_type", ""}});
            // Reached only after the reports have been handed over, so this line in the log marks
            // an impression that passed the checks. The unit id is masked here too.
            engine::Log::Info("--------> ad_impression " + EnumName(mediation) + " " +
                              engine::text::Format(core.revenue, "#0.000000") + " " + core.currency + " " +
                              core.ad_network + " " + engine::sdk::MaskedId(adUnitId) + " " + core.ad_format);
        } catch (const std::exception& e) {
            LogException(std::string("[AdsManager] LogImpressionData Exception: ") + e.what());
        }
    });
}

}  // namespace Base::Ads
