// The ads debug panel's switchboard. It can remove ads and force test ads, so it answers only in
// debug mode.
#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"

namespace Base::Ads {

// Names match exactly and an unknown one does nothing. The actions that show an ad ignore isOn;
// the rest store it as the switch's new value.
void AdsManager::TriggerEvent(std::string_view eventName, bool isOn) {
    if (!instance || !IsDebug()) return;
    const auto config = GameConfig();
    if (eventName == "TestForceBackup") {
        // While this is set, routing passes over a ready ad of the default network when that
        // network is IRON or MAX, so its fallbacks can be tried.
        core.TestForceBackup = isOn;
    } else if (eventName == "AdUseTest") {
        SettingsAds()->useAdmobTestAdUnitId = isOn;
    } else if (eventName == "AdUseBackup") {
        config->adUseBackup = isOn;
    } else if (eventName == "AdUseBackupBannerInter") {
        config->adUseBackupBannerInter = isOn;
    } else if (eventName == "AdUseBackupRewardInter") {
        config->adUseBackupRewardInter = isOn;
    } else if (eventName == "IsRemoveAds") {
        UserData()->SetisRemovedAds(isOn);
    } else if (eventName == "TestInterstitial") {
        // The forced request below skips the level and pacing gates, so this time and level act on
        // the unforced requests that follow. A VIP or a player with ads removed is still refused.
        SetLastTimeShowAd(Now() - 180);
        config->SetadShowFromLevel(0);
        ShowInterstitial([](AdEvent status, AdType) { Log("Test Interstitial: " + EnumName(status)); }, "default",
                         "default", true);
    } else if (eventName == "TestVideoReward") {
        // Rewarded requests do not read this time; moving it back 60 seconds affects the pacing
        // gates.
        SetLastTimeShowAd(Now() - 60);
        ShowVideoReward([](AdEvent status, AdType) { Log("Test VideoReward: " + EnumName(status)); }, "default",
                        "default");
    } else if (eventName == "TestMrecDefault") {
        ShowMrec(BannerPos::TopCenter, {0, -32});
    }
}

}  // namespace Base::Ads
