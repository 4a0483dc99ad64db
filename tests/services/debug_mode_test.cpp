// The version label and the hidden debug switch: the label's text, the taps that switch debug
// mode on and off, the stored switch read after a restart, the overlay, and the listeners.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/data/data_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/debug/debug_mode.h"
#include "services/debug/debug_mode_listenner.h"
#include "services/version/version_info.h"
#include "tests/services/services_world.h"

namespace services_test {
namespace {

using Base::DebugMode;
using ::testing::ElementsAre;

class DebugModeTest : public ServicesWorld {
protected:
    DebugModeTest() {
        // Keeps the values in the order raised, so a test can check both how often the event came
        // and what it carried.
        DebugMode::OnChanged.Subscribe([this](bool on) { raised.push_back(on); });
    }
    // Text and Button are added before VersionInfo, and the tests then use its version and button
    // members without assigning them, so the component depends on finding both on its own object.
    Base::VersionInfo* Label() {
        engine::GameObject* object = engine::GameObject::Create("Version");
        object->AddComponent<engine::Text>();
        object->AddComponent<engine::Button>();
        return object->AddComponent<Base::VersionInfo>();
    }
    // Goes through the button's click handler, so the label's own link to the button is tested
    // along with the counter.
    static void Tap(Base::VersionInfo& label) { label.button->OnPointerClick({}); }

    std::vector<bool> raised;
};

TEST_F(DebugModeTest, AFreshInstallIsOffAndTheFirstReadRaisesNothing) {
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_TRUE(raised.empty());
    // Reading the switch must not write a default: a missing key already means off.
    EXPECT_FALSE(engine::Prefs::HasKey("DebugModeIsOn"));
}

TEST_F(DebugModeTest, TheTapCountSwitchesDebugModeOnAndTheNextTapOff) {
    // The component has to exist for taps to count; the next test shows the counter staying at 0
    // without it.
    engine::GameObject::Create("DebugMode")->AddComponent<DebugMode>();
    Base::VersionInfo* label = Label();
    engine::LogCapture log;
    // Stops one tap short of the limit: with a limit of 7, i would run from 1 to 6 and the tap
    // after the loop would be the seventh.
    for (int i = 1; i < DebugMode::kTapsToSwitchOn; ++i) Tap(*label);
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_TRUE(log.Contains("VersionInfo 6 click"));
    Tap(*label);
    EXPECT_TRUE(DebugMode::IsOn());
    EXPECT_TRUE(log.Contains("Debug mode is ON"));
    EXPECT_EQ(engine::Prefs::GetInt("DebugModeIsOn"), 1);
    // Switching off takes a single tap, not another full series, and it also puts the counter back
    // to 0.
    Tap(*label);
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_EQ(engine::Prefs::GetInt("DebugModeIsOn"), 0);
    EXPECT_EQ(DebugMode::Count(), 0) << "the cycle starts again";
    // The taps that only count raise nothing, so the whole series gives just two events.
    EXPECT_THAT(raised, ElementsAre(true, false));
}

TEST_F(DebugModeTest, WithoutTheSwitchTapsAreNotCounted) {
    Base::VersionInfo* label = Label();
    for (int i = 0; i < 10; ++i) Tap(*label);
    EXPECT_EQ(DebugMode::Count(), 0);
    EXPECT_FALSE(DebugMode::IsOn());
}

TEST_F(DebugModeTest, AStoredSwitchIsAnnouncedOnTheOverlaysFirstFrameAndEveryWriteRaisesTheEvent) {
    // Written before the component exists, as if an earlier run had left debug mode on.
    engine::Prefs::SetInt("DebugModeIsOn", 1);
    engine::GameObject::Create("DebugMode")->AddComponent<DebugMode>();
    // Creating the overlay does not announce the stored value; its first frame does, so a
    // subscriber added in between still hears it.
    EXPECT_TRUE(raised.empty());
    Frames(1);
    EXPECT_THAT(raised, ElementsAre(true));
    // Debug mode is already on, yet the event comes again. It marks a write and not a change, so
    // subscribers must cope with the same value twice in a row.
    DebugMode::SetCount(DebugMode::kTapsToSwitchOn);
    EXPECT_THAT(raised, ElementsAre(true, true)) << "also when the value does not change";
}

TEST_F(DebugModeTest, TheOverlaysSlowMotionShowHideAndNitro) {
    engine::GameObject* object = engine::GameObject::Create("DebugMode");
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", &object->transform());
    buttons->AddComponent<engine::Image>();
    DebugMode* debug = nullptr;
    {
        // The toggles and the button are assigned before the scope closes and the first frame
        // runs. The checks below depend on the overlay reacting to these very objects.
        engine::ConstructionScope scope;
        debug = object->AddComponent<DebugMode>();
        debug->slowMotionToggle =
            engine::GameObject::Create("Slow", &buttons->transform())->AddComponent<engine::Toggle>();
        debug->showHideToggle =
            engine::GameObject::Create("ShowHide", &buttons->transform())->AddComponent<engine::Toggle>();
        debug->Nitro99 = engine::GameObject::Create("Nitro", &buttons->transform())->AddComponent<engine::Button>();
    }
    ::DataManager::UserData = std::make_shared<UserData>();
    Frames(1);

    // Starting from 0.8 shows that the toggle sets fixed scales. Halving would give 0.4 and
    // restoring would give back 0.8, but the results must be 0.5 when on and 1 when off, even
    // after repeated switching.
    engine::Time::SetTimeScale(0.8f);
    debug->slowMotionToggle->SetIsOn(true);
    debug->slowMotionToggle->SetIsOn(false);
    debug->slowMotionToggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    debug->slowMotionToggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // Hiding switches off the other controls and makes the panel's image transparent. The toggle
    // has to stay active, or there would be nothing left to bring the controls back with.
    debug->showHideToggle->SetIsOn(false);
    EXPECT_FALSE(debug->Nitro99->gameObject().activeSelf());
    EXPECT_TRUE(debug->showHideToggle->gameObject().activeSelf()) << "the toggle itself stays";
    EXPECT_FLOAT_EQ(buttons->GetComponent<engine::Image>()->color().a, 0);
    debug->showHideToggle->SetIsOn(true);
    EXPECT_TRUE(debug->Nitro99->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(buttons->GetComponent<engine::Image>()->color().a, 0.1f);

    // The click writes to the shared UserData, which is why that was created before the overlay's
    // first frame.
    debug->Nitro99->OnPointerClick({});
    EXPECT_EQ(::DataManager::UserData->nitro, 99);
}

TEST_F(DebugModeTest, ListenersRunTheirActionsWhileTheyLive) {
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<Base::DebugModeListenner>();
    std::vector<std::string> ran;
    listener->debugIsOn.Subscribe([&ran] { ran.push_back("on"); });
    listener->debugIsOff.Subscribe([&ran] { ran.push_back("off"); });
    DebugMode::SetIsOn(true);
    DebugMode::SetIsOn(false);
    // OnChanged outlives the listener, so the listener's subscription has to end with it. The
    // third write below would otherwise add a second "on" to ran.
    engine::DestroyImmediate(&listener->gameObject());
    DebugMode::SetIsOn(true);
    EXPECT_THAT(ran, ElementsAre("on", "off"));
}

TEST_F(DebugModeTest, TheLabelShowsTheVersionsAndFollowsTheDataLoadUntilItIsGone) {
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<::DataManager>();
    data->bundleVersion = 120;
    Base::VersionInfo* label = Label();
    Frames(1);
    const std::string expected = "VERSION " + engine::Application::version() + " [120]";
    EXPECT_EQ(label->version->text(), expected);
    // Changing the field alone does not touch the label; it reads the number again when OnLoaded
    // is raised, going from [120] to [121].
    data->bundleVersion = 121;
    ::DataManager::OnLoaded.Invoke();
    EXPECT_EQ(label->version->text(), "VERSION " + engine::Application::version() + " [121]");
    engine::DestroyImmediate(&label->gameObject());
    ::DataManager::OnLoaded.Invoke();  // must not reach the destroyed label
    // There is no value left to compare: the test passes if raising the event with the label gone
    // returns normally.
    SUCCEED();
}

}  // namespace
}  // namespace services_test
