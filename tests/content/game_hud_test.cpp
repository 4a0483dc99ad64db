// The game canvas template on the real content: its free-roam layout comes up with the driving
// controls, every command button has its command, and the controls are held by touching them.
#include <gtest/gtest.h>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/scripted_tap.h"
#include "platform/vehicle/ui_pedal.h"
#include "tests/content/support/content_world.h"
#include "ui/buttons/button_events.h"
#include "ui/canvas/canvas_game.h"

namespace content_test {
namespace {

using GameHudTest = ContentWorld;

TEST_F(GameHudTest, FreeRoamShowsTheControlsAndEveryButtonOfTheTemplateHasItsCommand) {
    engine::LogCapture log;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("Gas").has_value(); }, 2));
    for (const char* name : {"Gas", "Brake", "SteerLeft", "SteerRight", "Handbrake", "Nitro", "Home", "Restart",
                             "TotalDistance"})
        EXPECT_TRUE(engine::ScreenPointOf(name)) << name << " on screen";
    EXPECT_FALSE(engine::ScreenPointOf("TextDamage")) << "the highway's meter is not part of free roam";

    Q::CanvasGame* hud = Hud();
    ASSERT_TRUE(hud);
    // Every button of every group has a command to run once its group is shown.
    const std::vector<Q::ButtonEvents*> buttons = hud->GetComponentsInChildren<Q::ButtonEvents>(true);
    EXPECT_GT(buttons.size(), 15u);
    for (Q::ButtonEvents* button : buttons) {
        for (engine::Transform* up = &button->transform(); up; up = up->parent()) up->gameObject().SetActive(true);
        EXPECT_EQ(button->button->onClick.count(), 1u) << button->gameObject().name();
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ButtonManager")) << "no missing or repeated command";
}

TEST_F(GameHudTest, TouchingTheGasHoldsItUntilTheFingerLifts) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("Gas").has_value(); }, 2));
    engine::vehicle::UIPedal* gas = Hud()->gasPedal();
    ASSERT_TRUE(gas);
    const engine::Vector2 at = *engine::ScreenPointOf("Gas");
    engine::Input::InjectPointer(3, engine::PointerPhase::Began, at);
    Frames(2);
    EXPECT_TRUE(gas->pressing);
    engine::Input::InjectPointer(3, engine::PointerPhase::Ended, at);
    Frames(1);
    EXPECT_FALSE(gas->pressing);
}

}  // namespace
}  // namespace content_test
