#pragma once
// The ads layer's process-wide state, put back by TestWorld around every test of a program that links
// the ads layer: the core's state for the run, its instance and event, the settings and overlay
// instances, the device figures the AdMob adapter read, the in-game ads hook, and the splash's flag
// and progress event.
#include "ads/adapters/admob_helper.h"
#include "ads/core/ads_manager.h"
#include "ads/ingame/adverty_helper.h"
#include "ads/settings/ads_settings.h"
#include "ads/splash/ads_splash.h"
#include "ads/toast/ads_toast.h"
#include "tests/support/services_state.h"

namespace testing_support {

inline const ResetBetweenTests kAdsState{[] {
    using namespace Base::Ads;
    AdsManager::core = AdsCoreState{};
    AdsManager::instance = nullptr;
    AdsManager::OnStateChanged.Clear();
    AdsSettings::instance = nullptr;
    AdsToast::instance = nullptr;
    AdmobHelper::DeviceScale = 0;
    AdmobHelper::DeviceSafeWidth = 0;
    AdvertyHelper::instance = nullptr;
    AdvertyHelper::gameCamera = nullptr;
    AdvertyHelper::IsInit = false;
    AdsSplash::IsShowing = true;
    AdsSplash::OnProgress.Clear();
}};

}  // namespace testing_support
