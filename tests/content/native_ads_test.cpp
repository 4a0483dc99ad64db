// Native and in-game ads on the real content: the UI root's native-ad area loads an ad once native ads
// are switched on and shows it on the home and the game screen, where a tap clicks it; the in-game ads
// hook sits with the ads manager, and the free-roam board for in-game ads removes itself.
#include <gtest/gtest.h>

#include "ads/core/ads_manager.h"
#include "ads/ingame/adverty_helper.h"
#include "ads/native/admob_native_ui.h"
#include "platform/sdk/runtime.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "tests/content/support/content_world.h"
#include "ui/root/gui_manager.h"

namespace content_test {
namespace {

class NativeAdsTest : public ContentWorld {
protected:
    static AdmobNativeUI* Native() {
        auto found = engine::FindObjectsOfType<AdmobNativeUI>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    static bool Drawn() {
        AdmobNativeUI* native = Native();
        return native && native->containter && native->containter->activeInHierarchy() && native->nativeAd;
    }
    static float NativeAreaAlpha() {
        auto* gui = dynamic_cast<Q::GUIManager*>(Q::GUIManagerInstance());
        return gui && gui->nativeCanvas ? gui->nativeCanvas->alpha() : -1;
    }
};

TEST_F(NativeAdsTest, WithNativeAdsSwitchedOnTheNativeAreaShowsAnAdOnTheHomeAndTheGameScreenAndATapClicksIt) {
    // Switched on through the start-up, as the remote configuration fetch sets it: the area's first
    // load comes five seconds in, while the splash is still at work.
    ASSERT_TRUE(Boot([] { Base::Ads::AdsManager::GameConfig()->adUseNative = true; }));
    AdmobNativeUI* native = Native();
    ASSERT_TRUE(native);
    ASSERT_TRUE(RunUntil(Drawn, 8));
    EXPECT_EQ(native->adHeadLine->text(), "MEGA RAMP STUNTS");
    EXPECT_EQ(native->callToActionText->text(), "INSTALL");
    EXPECT_FLOAT_EQ(NativeAreaAlpha(), 1);

    ASSERT_TRUE(DriveOff());
    EXPECT_TRUE(Drawn());
    EXPECT_FLOAT_EQ(NativeAreaAlpha(), 1);

    // A tap on the call to action is the player's click: counted, and a new ad half a second later.
    auto& records = engine::sdk::Runtime::Get().recorder();
    const size_t loads = records.Records(engine::sdk::Channel::Ads, "AdLoader.LoadAd").size();
    ASSERT_TRUE(engine::ScriptedTap("CallToAction", kFinger));
    Run(0.3f);
    EXPECT_EQ(records.Records(engine::sdk::Channel::Ads, "NativeAd.Click").size(), 1u);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("totalClick_native_ui_default"), 1);
    Run(0.5f);
    EXPECT_EQ(records.Records(engine::sdk::Channel::Ads, "AdLoader.LoadAd").size(), loads + 1);
    EXPECT_FALSE(engine::GameObject::Find("AdBoard"));
    EXPECT_TRUE(AdvertyHelper::instance);
}

TEST_F(NativeAdsTest, WithTheRemoteSwitchOffTheNativeAreaStaysEmpty) {
    ASSERT_TRUE(Boot());
    Run(8);
    ASSERT_TRUE(Native());
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(Native()->status(), Base::Ads::AdEvent::Cancel);
}

}  // namespace
}  // namespace content_test
