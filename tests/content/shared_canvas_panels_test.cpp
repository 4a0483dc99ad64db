// The shared canvas's panels on the real content: each operation shows and closes its popup group of
// the shared canvas's table, the settings panel pauses the game and animates in real time, and its
// garage button comes only outside the home scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/time.h"
#include "tests/content/support/content_world.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/root/gui_manager.h"

namespace content_test {
namespace {

class SharedCanvasPanels : public ContentWorld {
protected:
    static Q::GUIManager* Root() { return dynamic_cast<Q::GUIManager*>(Q::GUIManagerInstance()); }
    static Q::CanvasMultiScene& Shared() { return *Root()->canvasMultiScene; }
    // The panel object of the shared canvas, shown or not.
    static bool Shown(const std::string& panel) {
        const engine::GameObject* canvas = Root()->multiSceneCanvas.get();
        const engine::Transform* found = canvas ? canvas->transform().Find("SafeArea/" + panel) : nullptr;
        return found && found->gameObject().activeInHierarchy();
    }
    static float ScaleOf(const std::string& panel) {
        const engine::Transform* found = engine::GameObject::Find(panel) ? &engine::GameObject::Find(panel)->transform() : nullptr;
        return found ? found->localScale().x : -1;
    }
    bool Ready() {
        return Boot() && RunUntil([] { return Root()->canvasMultiScene.get() && !Root()->background; }, 3);
    }
};

TEST_F(SharedCanvasPanels, TheSettingsPanelPausesTheGameAndShowsInRealTimeWithoutTheGarageButtonAtHome) {
    ASSERT_TRUE(Ready());
    Root()->SwitchPanel(Q::PANEL::Garage);
    Shared().ShowSettingPanel(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Root()->currentPanel, Q::PANEL::Setting);
    EXPECT_EQ(Root()->lastUsedPanel, Q::PANEL::Garage);
    Frames(30);  // half a second of real time, none of game time
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_FLOAT_EQ(ScaleOf("SettingPanel"), 1) << "the panel grew in real time";
    EXPECT_FALSE(Shown("GarageButton"));

    Shared().ShowSettingPanel(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Root()->currentPanel, Q::PANEL::Setting) << "the back command restores the panel";
    Frames(60);
    EXPECT_FALSE(Shown("SettingPanel"));
}

TEST_F(SharedCanvasPanels, OutsideHomeTheGarageButtonComesAndGoesWithTheSettingsPanel) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    ASSERT_TRUE(RunUntil([] { return Root()->canvasMultiScene.get() && !Root()->background; }, 3));
    Shared().ShowSettingPanel(true);
    Frames(30);
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_TRUE(Shown("GarageButton"));
    Shared().ShowSettingPanel(false);
    Frames(60);
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_FALSE(Shown("GarageButton"));

    // The panel alone: in game time, no pause.
    Shared().ShowSettingPanelOnly(true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frames(30);
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_FALSE(Shown("GarageButton"));
    Shared().ShowSettingPanelOnly(false);
    Frames(60);
    EXPECT_FALSE(Shown("SettingPanel"));
}

TEST_F(SharedCanvasPanels, EachPanelShowsAndClosesItsGroup) {
    ASSERT_TRUE(Ready());
    struct Case {
        const char* panel;
        std::function<void(Q::CanvasMultiScene&, bool)> show;
    } cases[] = {
        {"RatePanel", &Q::CanvasMultiScene::ShowRatePanel},
        {"InterAdsLoading", &Q::CanvasMultiScene::ShowAdsSetting},
        {"PlaytimeReward", &Q::CanvasMultiScene::ShowPlaytimeReward},
        {"PlaytimeRewardPop", &Q::CanvasMultiScene::ShowPlaytimeRewardPop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        c.show(Shared(), true);
        Frames(30);
        EXPECT_TRUE(Shown(c.panel));
        c.show(Shared(), false);
        Frames(60);
        EXPECT_FALSE(Shown(c.panel));
    }
}

TEST_F(SharedCanvasPanels, ClosingThePlaytimeRewardClosesItsPopToo) {
    ASSERT_TRUE(Ready());
    Shared().ShowPlaytimeReward(true);
    Shared().ShowPlaytimeRewardPop(true);
    Frames(30);
    ASSERT_TRUE(Shown("PlaytimeRewardPop"));
    Shared().ShowPlaytimeReward(false);
    Frames(60);
    EXPECT_FALSE(Shown("PlaytimeReward"));
    EXPECT_FALSE(Shown("PlaytimeRewardPop"));
}

}  // namespace
}  // namespace content_test
