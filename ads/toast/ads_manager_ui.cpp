/*
 * Links a toggle or button to the ads switch named by eventName. Awake looks up controls that were
 * not assigned and forwards their changes to AdsManager::TriggerEvent, a button always sending
 * true. OnEnable goes the other way and reads the current value through SwitchState, so a reopened
 * panel shows what changed meanwhile.
 */
#include "ads/toast/ads_manager_ui.h"

#include "ads/core/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "foundation/data/data_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace Base::Ads {

namespace {

// The current state of a switch the toggle shows; none for switches without a state.
std::optional<bool> SwitchState(std::string_view name) {
    const auto config = DataManager::GameConfig;
    const auto user = DataManager::UserData;
    // Until both data objects exist no switch reports a state, and the toggle keeps what it shows.
    if (!config || !user) return std::nullopt;
    if (name == "TestForceBackup") return AdsManager::TestForceBackup();
    if (name == "AdUseTest") return AdsManager::SettingsAds()->useAdmobTestAdUnitId;
    if (name == "AdUseBackup") return config->adUseBackup;
    if (name == "AdUseBackupBannerInter") return config->adUseBackupBannerInter;
    if (name == "AdUseBackupRewardInter") return config->adUseBackupRewardInter;
    if (name == "IsRemoveAds") return user->isRemovedAds();
    return std::nullopt;
}

}  // namespace

void AdsManagerUI::Awake() {
    if (!AdsManager::IsDebug()) {
        engine::Destroy(&gameObject());
        return;
    }
    if (!toggle) toggle = GetComponent<engine::Toggle>();
    if (!button) button = GetComponent<engine::Button>();
    if (toggle) toggle->onValueChanged.Subscribe(*this, [this](bool on) { AdsManager::TriggerEvent(eventName, on); });
    if (button) button->onClick.Subscribe(*this, [this] { AdsManager::TriggerEvent(eventName, true); });
}

void AdsManagerUI::OnEnable() {
    if (!toggle) return;
    // Set without notifying, since merely showing the panel would otherwise trigger the switch.
    if (const auto state = SwitchState(eventName)) toggle->SetIsOnWithoutNotify(*state);
}

}  // namespace Base::Ads
