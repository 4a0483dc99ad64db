// The controls of the shared canvas's windows on the real content, pressed where a player would: the
// settings window opens from the home screen and from the HUD, its sliders show and set the stored
// levels, its quality picker switches tiers, its back button closes it; the canvas fits itself to the
// screen's shape.
#include <gtest/gtest.h>

#include <string>

#include "foundation/settings/game_datas.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/scripted_tap.h"
#include "platform/ui/slider.h"
#include "tests/content/support/content_world.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/root/gui_manager.h"

namespace content_test {
namespace {

class SharedCanvasControls : public ContentWorld {
protected:
    static Q::GUIManager* Root() { return dynamic_cast<Q::GUIManager*>(Q::GUIManagerInstance()); }
    static engine::Transform* Find(const std::string& path) {
        const engine::GameObject* canvas = Root()->multiSceneCanvas.get();
        return canvas ? canvas->transform().Find("SafeArea/" + path) : nullptr;
    }
    static bool Shown(const std::string& path) {
        const engine::Transform* found = Find(path);
        return found && found->gameObject().activeInHierarchy();
    }
    static engine::Slider& SliderAt(const std::string& path) {
        return *Find(path)->gameObject().GetComponent<engine::Slider>();
    }
    bool Ready() {
        return Boot() && RunUntil([] { return Root()->canvasMultiScene.get() && !Root()->background; }, 3);
    }
    // A tap, then the press pulse (in real time while the game is paused).
    bool Tap(const std::string& name) {
        if (!engine::ScriptedTap(name, kFinger)) return false;
        Frames(40, kFrame);
        return true;
    }
};

TEST_F(SharedCanvasControls, TheSettingsWindowOpensShowsTheStoredLevelsAndClosesByItsBackButton) {
    Q::GameDatas::SetMusicValue(-22.5f);
    Q::GameDatas::SetSoundValue(-60);
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(Tap("Setting"));
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Root()->currentPanel, Q::PANEL::Setting);
    EXPECT_FLOAT_EQ(SliderAt("SettingPanel/MusicSlider").value(), 0.5f);
    EXPECT_FLOAT_EQ(SliderAt("SettingPanel/EffectSlider").value(), 0);
    EXPECT_FLOAT_EQ(Q::GameDatas::SoundValue(), -60) << "opening the window stores nothing";

    SliderAt("SettingPanel/MusicSlider").SetValue(1);
    SliderAt("SettingPanel/EffectSlider").SetValue(0.2f);
    EXPECT_FLOAT_EQ(Q::GameDatas::MusicValue(), 0);
    EXPECT_NEAR(Q::GameDatas::SoundValue(), -36, 1e-4f);

    ASSERT_TRUE(Tap("SettingBack"));
    Frames(30, kFrame);
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Root()->currentPanel, Q::PANEL::Main) << "back to the panel before the settings";
}

TEST_F(SharedCanvasControls, TheQualityPickerMarksAndAppliesTheChosenTier) {
    Q::GameDatas::SetQualityCheckFirstTime("true");
    Q::GameDatas::SetQualitySettingIndex(1);
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(Tap("Setting"));
    const auto marked = [](const char* tier) {
        return Shown(std::string("SettingPanel/Quality/QualityItems/Quality") + tier + "/Check");
    };
    EXPECT_TRUE(marked("Medium"));
    EXPECT_FALSE(marked("Low"));

    ASSERT_TRUE(Tap("QualityUltra"));
    EXPECT_EQ(Q::GameDatas::QualitySettingIndex(), 3);
    EXPECT_TRUE(marked("Ultra"));
    EXPECT_FALSE(marked("Medium"));
}

TEST_F(SharedCanvasControls, InFreeRoamTheHudOpensTheSettingsWithTheButtonBackHome) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    ASSERT_TRUE(RunUntil([] { return Root()->canvasMultiScene.get() && !Root()->background; }, 3));
    Root()->SwitchPanel(Q::PANEL::Main);
    ASSERT_TRUE(Tap("Setting"));
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_TRUE(Shown("GarageButton/GarageHome"));
    ASSERT_TRUE(Tap("SettingBack"));
    Frames(30, kFrame);
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_FALSE(Shown("GarageButton"));
}

TEST_F(SharedCanvasControls, TheCanvasTakesItsMatchFromTheRatioTableAndScalesItsWindowsByBand) {
    struct Case {
        int width, height;
        float match, windows;
    };
    ASSERT_TRUE(Ready());
    for (const Case c : {Case{1920, 1080, 0.6f, 1.0f}, Case{2400, 1080, 0.8f, 0.9f}, Case{1440, 1080, 0, 1.12f}}) {
        engine::Screen::SetNativeResolution(c.width, c.height);
        Frames(2, kFrame);
        const engine::GameObject* canvas = Root()->multiSceneCanvas.get();
        EXPECT_FLOAT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match) << c.width;
        EXPECT_FLOAT_EQ(canvas->transform().Find("SafeArea")->localScale().x, c.windows) << c.width;
    }
}

}  // namespace
}  // namespace content_test
