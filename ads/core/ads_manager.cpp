/*
 * Starts the ad networks, holds the shared ads state and shows an ad when the app returns to the
 * foreground. Most calls are static and work on core, while the registered instance supplies the
 * network helpers and runs the coroutines. Awake registers the instance, Start subscribes to
 * player and debug changes, and Init runs DOInit, which sets IsInit at its end. From then on each
 * resume runs ShowAdOpen, which tries AdMob first and an interstitial second.
 */
#include "ads/core/ads_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/ingame/adverty_helper.h"
#include "ads/settings/ads_settings.h"
#include "ads/toast/ads_toast.h"
#include "foundation/data/data_manager.h"
#include "services/debug/debug_mode.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/sdk/runtime.h"

namespace Base::Ads {

// Stands in until DataManager has a config, so the pacing code has values to read from the start.
std::shared_ptr<::GameConfig> AdsCoreState::FallbackConfig() {
    auto config = std::make_shared<::GameConfig>();
    config->SettimePlayToShowAd(15);
    config->SettimePlayToShowAdReduce(0);
    config->SettimeToWaitOpenAd(5);
    config->SettimePlayToShowOpenAd(15);
    return config;
}

void AdsManager::Awake() {
    try {
        // The first manager to wake stays registered; a later one destroys its own object.
        if (instance && instance.get() != this) {
            LogWarning("[AdsManager] Destroy " + instance->gameObject().name() + " (AdsManager)");
            engine::Destroy(&gameObject());
            return;
        }
        instance = this;
        engine::DontDestroyOnLoad(&gameObject());
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] Exception: ") + e.what());
    }
}

void AdsManager::Start() {
    RefreshReachability();
    vipChanged_ = UserDataBase::OnVIPChanged.Scoped([](bool) {
        Log("UserData_OnVIPChanged");
        StartBannerAreaUpdate();
    });
    removedAdsChanged_ = UserDataBase::OnRemovedAdsChanged.Scoped([](bool) {
        Log("OnRemovedAdsChanged");
        StartBannerAreaUpdate();
    });
    debugChanged_ = DebugMode::OnChanged.Scoped([](bool on) { SetIsDebug(on); });
    // The subscription reports only later changes, so the current mode has to be read once here.
    isDebug = DebugMode::IsOn();
}

void AdsManager::OnDestroy() {
    vipChanged_.Reset();
    removedAdsChanged_.Reset();
    debugChanged_.Reset();
    // A duplicate being destroyed must not clear the registration of the manager that stays.
    if (instance.get() == this) instance = nullptr;
}

void AdsManager::CheckInstance() {
    if (instance) return;
    engine::Instantiate(engine::Prefab(std::string(kResourceName)));
    // Instantiating the prefab is expected to register the instance through Awake; if it is still
    // empty, callers could not go on, so this throws.
    if (!instance)
        throw std::runtime_error(
            "AdsManager could not find the AdsManager object. Please ensure you have added the "
            "Base/Plugins/Resources/AdsManager Prefab to your scene.");
}

// Loads the settings on first use and keeps them. It throws instead of returning null, which is
// why callers use the result without a check.
std::shared_ptr<AdsSettings> AdsManager::SettingsAds() {
    if (!core.settingsAds) core.settingsAds = AdsSettings::Instance();
    if (!core.settingsAds)
        throw std::runtime_error("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings");
    return core.settingsAds;
}

void AdsManager::SetSettingsAds(std::shared_ptr<AdsSettings> settings) { core.settingsAds = std::move(settings); }

const std::vector<AdMediation>& AdsManager::AdsNetwork() { return SettingsAds()->adsNetWork; }

AdMediation AdsManager::DefaultMediation() {
    const auto& list = AdsNetwork();
    // The order of the configured list matters: its first network is the default.
    return list.empty() ? AdMediation::NONE : list.front();
}

AdmobHelper* AdsManager::ADMOB() { return instance ? instance->admob.get() : nullptr; }

std::shared_ptr<::GameConfig> AdsManager::GameConfig() {
    // The latest loaded config replaces the kept one; when DataManager has none, the last known or
    // fallback config is returned. UserData follows the same pattern.
    if (DataManager::GameConfig) core.gameConfig = DataManager::GameConfig;
    return core.gameConfig;
}

std::shared_ptr<::UserData> AdsManager::UserData() {
    if (DataManager::UserData) core.userData = DataManager::UserData;
    return core.userData;
}

void AdsManager::RefreshReachability() { core.internetStatus = engine::sdk::Runtime::Get().profile()->network; }

std::string AdsManager::InternetStatus() {
    switch (core.internetStatus) {
        case engine::sdk::NetworkReachability::ReachableViaLocalAreaNetwork: return "Wifi";
        case engine::sdk::NetworkReachability::ReachableViaCarrierDataNetwork: return "Carrier";
        case engine::sdk::NetworkReachability::NotReachable: return "None";
    }
    return "None";
}

int AdsManager::SoftCurrencyByReward() {
    const int base = DataManager::GameConfig ? DataManager::GameConfig->rewardByAd() : 500;
    const auto user = UserData();
    const double scale = GameConfig()->rewardLevelScale();
    // With base 500, adTotal 4 and scale 0.25 the reward is (4 * 0.25 + 1) * 500 = 1000. An
    // adTotal of 40 would give 5500, which the clamp cuts to 2500.
    const int value = static_cast<int>(std::floor((user->adTotal() * scale + 1) * base));
    // The clamp needs its lower bound not to exceed its upper one, so base must not be negative.
    return std::clamp(value, base, 5 * base);
}

float AdsManager::ScreenRatio() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Long side over short side, so rotation does not matter: 1920 by 1080 and 1080 by 1920 both
    // give about 1.78. The floor of 1 prevents a division by zero.
    return std::max(w, h) / std::max(1.0f, std::min(w, h));
}

bool AdsManager::IsDebug() { return instance && instance->isDebug; }

void AdsManager::SetIsDebug(bool on) {
    if (instance) instance->isDebug = on;
}

// Info and warning texts appear only in debug mode; errors and exceptions are logged regardless.
void AdsManager::Log(std::string_view text) {
    if (IsDebug()) engine::Log::Info(text);
}

void AdsManager::LogWarning(std::string_view text) {
    if (IsDebug()) engine::Log::Warning(text);
}

void AdsManager::LogError(std::string_view text) { engine::Log::Error(text); }

void AdsManager::LogException(std::string_view text) { engine::Log::Exception(text); }

AdsManager::HiddenPlacements AdsManager::HidePlacements() {
    // Read before the hide calls, so the snapshot holds what was requested whatever hiding does to
    // these flags.
    const HiddenPlacements hidden{core.IsShowBannerRequest, core.IsShowMrecRequest};
    HideBanner();
    HideMrec();
    return hidden;
}

void AdsManager::RestorePlacements(HiddenPlacements hidden) {
    if (hidden.banner) ShowBanner();
    // The medium rectangle returns to its last stored position and offset, since the snapshot
    // holds only the two flags.
    if (hidden.mrec) ShowMrec(core.lastMrecPos, core.lastOffsetPosition);
    Log("[AdsManager] ShowAdOpen --> ShowBanner: " + engine::text::Bool(hidden.banner) +
        " ShowMrec: " + engine::text::Bool(hidden.mrec));
}

void AdsManager::Init(bool initBanner) {
    CheckInstance();
    instance->StartCoroutine([initBanner] { return DOInit(initBanner); });
}

engine::Routine AdsManager::DOInit(bool initBanner) {
    // DOInit can also be awaited directly, without Init, so it makes sure of the instance itself.
    CheckInstance();
    if (core.IsInit) co_return;
    // The list is copied: the debug panel may change the settings while this runs.
    const std::vector<AdMediation> networks = AdsNetwork();
    for (AdMediation network : networks) {
        Log("[AdsManager] Init " + EnumName(network));
        // The manager may have been destroyed during one of the waits, and the helpers below are
        // reached through it.
        if (!instance) co_return;
        switch (network) {
            case AdMediation::IRON:
                if (instance->iron) instance->iron->Init(false);
                // The pause comes even when the helper is missing, and spaces out the start of the
                // networks.
                co_await engine::Seconds(0.25f);
                break;
            case AdMediation::MAX:
                if (instance->max) instance->max->Init(false);
                co_await engine::Seconds(0.25f);
                break;
            case AdMediation::ADMOB: {
                if (AdmobHelper* helper = instance->admob.get()) {
                    // AdMob is told to load ads at once only when it is first in the list; as a
                    // secondary network it is initialised without loading.
                    const bool load = DefaultMediation() == AdMediation::ADMOB;
                    co_await helper->DOInit(
                        [load](bool done) {
                            Log(std::string("AdmobHelper Init ") + (done ? "TRUE" : "FALSE") +
                                (load ? " --> AUTO LOAD" : " --> DON'T LOAD"));
                        },
                        load);
                }
                co_await engine::Seconds(0.25f);
                break;
            }
            // An unsupported entry is logged and skipped, so the networks after it still start.
            default: LogError("[AdsManager] Init " + EnumName(network) + " NOT SUPPORT"); break;
        }
    }
    co_await AdvertyHelper::DOInit();
    // The areas are updated before the banner is initialised, and both wait until the network loop
    // has finished.
    co_await UpdateBannerArea();
    if (initBanner) InitBanner();
    // Set last, so a resume during start-up shows no ad; later DOInit calls return at once.
    core.IsInit = true;
}

void AdsManager::OnApplicationPause(bool paused) {
    engine::Log::Info("[AdsManager] OnApplicationPause: " + engine::text::Bool(paused));
    if (!paused && core.IsInit) StartCoroutine([this] { return ShowAdOpen(); });
}

engine::Routine AdsManager::ShowAdOpen() {
    co_await engine::NextFrame{};
    const std::string item = "default";
    if (!IsTimeToShowAdOpen()) co_return;
    // Twice the configured wait: the fallback value of 5 gives a limit of 10 seconds.
    const float timeOut = 2 * GameConfig()->timeToWaitOpenAd();
    Log("[AdsManager] ShowAdOpen timeToWaitOpenAd: " + engine::text::Float(timeOut));
    // A configured wait of zero turns off the AdMob attempt but not the interstitial one below.
    if (IsTimeToShowAdOpen() && GameConfig()->timeToWaitOpenAd() > 0) {
        const HiddenPlacements hidden = HidePlacements();
        AdsToast::ShowLoading("", timeOut);
        // Awaited, so the banner and medium rectangle stay hidden until the attempt is over.
        if (admob) co_await admob->DOShowAppOpen({}, "app_open", item, timeOut);
        co_await engine::NextFrame{};
        RestorePlacements(hidden);
    }
    co_await engine::NextFrame{};
    Log("[AdsManager] DEFAULT ShowAdOpen adUseOpenBackup: " + engine::text::Bool(GameConfig()->adUseOpenBackup) +
        " InterIsReady: " + engine::text::Bool(InterIsReady()));
    // The time gate is asked again because the first attempt may have changed the answer; the
    // interstitial must also be enabled in the config and ready.
    if (IsTimeToShowAdOpen() && GameConfig()->adUseOpenBackup && InterIsReady()) {
        const HiddenPlacements hidden = HidePlacements();
        AdsToast::ShowLoading("", timeOut);
        ShowInterstitial([](AdEvent, AdType) {}, "app_open_inter", item, true);
        co_await engine::NextFrame{};
        RestorePlacements(hidden);
    }
    co_await engine::NextFrame{};
    // Reached whether or not either attempt ran, so the loading toast does not depend on an ad to
    // close it.
    AdsToast::HideLoading();
}

}  // namespace Base::Ads
