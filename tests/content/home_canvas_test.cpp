// The home canvas template on the real content: its drive button has the flow's command and a tap on
// it, once the press pulse is over, takes the player to free roam; no button names a missing command.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/scripted_tap.h"
#include "tests/content/support/content_world.h"
#include "ui/buttons/button_events.h"

namespace content_test {
namespace {

using HomeCanvasTest = ContentWorld;

TEST_F(HomeCanvasTest, DriveHasTheFlowsCommandAndTakesThePlayerToFreeRoam) {
    engine::LogCapture log;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(engine::ScreenPointOf("Drive")) << "the drive button on the home screen";
    auto* home = dynamic_cast<engine::Component*>(Q::GUIManagerInstance()->canvasHome());
    ASSERT_TRUE(home);
    const std::vector<Q::ButtonEvents*> buttons = home->GetComponentsInChildren<Q::ButtonEvents>(true);
    auto drive = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->gameObject().name() == "Drive"; });
    ASSERT_NE(drive, buttons.end());
    EXPECT_EQ((*drive)->buttonName, Q::ButtonName::ToGame);
    EXPECT_EQ((*drive)->button->onClick.count(), 1u);

    ASSERT_TRUE(DriveOff());
    EXPECT_EQ(ActiveScene(), "Dock");
    // The start-up has switched analytics on: the event goes out as the analytics front writes it.
    EXPECT_TRUE(log.Contains("Firebase LogEvent: home_click_drive")) << "the flow's own drive from home";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ButtonManager")) << "no missing or repeated command";
}

}  // namespace
}  // namespace content_test
