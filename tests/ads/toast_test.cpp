// The ads overlay: notices, the loading screen, the splash's custom title, and calls without an
// overlay.
#include "ads/toast/ads_manager_ui.h"
#include "platform/core/assets.h"
#include "platform/ui/toggle.h"
#include "tests/ads/support/ads_world.h"

namespace ads_test {
namespace {

// Drives the ads overlay through its static calls and checks its content, message and bar as time
// runs. Make builds the object tree by hand and must come first wherever an overlay is expected,
// as the calls do nothing without one. The last test instead covers the debug toggles, which reach
// AdsManager by event name.
class Toast : public AdsWorld {
protected:
    AdsToast& Make() {
        auto* object = engine::GameObject::Create("AdsToast");
        auto* content = engine::GameObject::Create("Content", &object->transform());
        auto* text = engine::GameObject::Create("Message", &content->transform());
        auto* bar = engine::GameObject::Create("Bar", &content->transform());
        auto* custom = engine::GameObject::Create("TitleCustom", &content->transform());
        engine::ConstructionScope scope;
        auto* toast = object->AddComponent<AdsToast>();
        toast->content = content;
        toast->message = text->AddComponent<engine::Text>();
        toast->loadingSlider = bar->AddComponent<engine::Slider>();
        toast->titleCustom = custom;
        // A notice with empty text takes these in turn: the first call shows first, the next one
        // second.
        toast->messages = {"first", "second"};
        // Left inactive because a visible custom title changes hiding: the bar is reset but the
        // content stays.
        custom->SetActive(false);
        return *toast;
    }
};

TEST_F(Toast, CallsWithoutAnOverlayAreIgnored) {
    AdsToast::ShowNotice("x", 1);
    AdsToast::ShowLoading("x", 1);
    AdsToast::HideLoading();
    AdsToast::SetUpdate("x", 0.5f, 1, true);
    AdsToast::ShowButton();
    // Getting here without a crash is the whole check.
    SUCCEED();
}

TEST_F(Toast, ANoticeHidesItselfOnceItsBarIsFullAndASecondNoticeRestartsFromWhereTheBarStood) {
    AdsToast& toast = Make();
    AdsToast::ShowNotice("", 1.5f);
    EXPECT_TRUE(toast.content->activeSelf());
    EXPECT_EQ(toast.message->text(), "first");
    Run(0.75f);
    const float halfway = toast.loadingSlider->value();
    AdsToast::ShowNotice("", 1.5f);
    EXPECT_EQ(toast.message->text(), "second");
    EXPECT_NEAR(toast.loadingSlider->value(), halfway, 0.05f);
    // The second notice runs its full 1.5 seconds even though its bar starts part-way: still shown
    // after 1.4, gone after 1.6.
    Run(1.4f);
    EXPECT_TRUE(toast.content->activeSelf());
    Run(0.2f);  // the second bar is full: the overlay goes
    EXPECT_FALSE(toast.content->activeSelf());
}

TEST_F(Toast, ANoticeWaitsForGameTimeButItsHideRunsInRealTime) {
    AdsToast& toast = Make();
    engine::Time::SetTimeScale(0);
    AdsToast::ShowNotice("paused", 1.5f);
    // Twice the notice's length, yet with the time scale at zero the bar has not moved.
    Run(3.0f);
    EXPECT_TRUE(toast.content->activeSelf());
    EXPECT_EQ(toast.loadingSlider->value(), 0);
    AdsToast::HideLoading();
    // The time scale is still zero, so only a hide counted in real time can finish here.
    Run(0.4f);
    EXPECT_FALSE(toast.content->activeSelf());
}

TEST_F(Toast, HidingWhileTheCustomTitleShowsKeepsTheOverlayWithItsBarReset) {
    AdsToast& toast = Make();
    AdsToast::SetUpdateCustom("Pick your birth year", "", 0.5f, 0.1f, false);
    Run(0.3f);
    AdsToast::HideLoading();
    Run(0.5f);
    EXPECT_TRUE(toast.content->activeSelf());
    EXPECT_EQ(toast.loadingSlider->value(), 0);
}

TEST_F(Toast, AnOverlayDestroyedWhileItsBarMovesStopsCleanly) {
    AdsToast& toast = Make();
    AdsToast::ShowNotice("x", 1.5f);
    engine::Destroy(&toast.gameObject());
    Run(2.0f);
    // The overlay is gone by now, so this call is ignored like one made before any overlay
    // existed.
    AdsToast::ShowNotice("y", 1.0f);
    EXPECT_FALSE(AdsToast::instance);
}

TEST_F(Toast, TheDebugPanelExistsOnlyInDebugMode) {
    MakeManager();
    // Set before the control gets its first frame, in which it removes itself outside debug mode.
    manager->isDebug = false;
    auto* control = engine::GameObject::Create("AdUseTest");
    control->AddComponent<engine::Toggle>();
    control->AddComponent<AdsManagerUI>()->eventName = "AdUseTest";
    Frames(1);
    EXPECT_FALSE(engine::GameObject::Find("AdUseTest"));
    // The event is refused as well, so removing the panel is not the only guard.
    AdsManager::TriggerEvent("IsRemoveAds", true);
    EXPECT_FALSE(AdsManager::UserData()->isRemovedAds());

    manager->isDebug = true;
    auto* live = engine::GameObject::Create("IsRemoveAds");
    auto* toggle = live->AddComponent<engine::Toggle>();
    live->AddComponent<AdsManagerUI>()->eventName = "IsRemoveAds";
    // Sets a known off state silently, so that SetIsOn(true) is a real change and notifies the
    // panel.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(true);
    EXPECT_TRUE(AdsManager::UserData()->isRemovedAds());
}

}  // namespace
}  // namespace ads_test
