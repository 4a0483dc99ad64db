// A session script's screen step: the visible UI of the home and of the game screen in the session log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/acceptance/game_process.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_world.h"

namespace {

using acceptance::HasLine;
using acceptance::ScreenAfter;

TEST(ScreenStep, WritesTheCanvasesAndTheirVisibleElementsOfTheHomeAndTheGameScreen) {
    testing_support::TempFolder folder;
    const std::filesystem::path script = folder.path() / "screen.json";
    // Steps count from 1, so the two screen entries are steps 2 and 5. The temporary stream closes
    // at the end of this statement, so the script is complete on disk before the game reads it.
    std::ofstream(script) << R"([{"wait": 15}, {"screen": true}, {"tap": "Drive"}, {"wait": 6}, {"screen": true}])";
    auto run = acceptance::RunGame({"--script", script.string(), "--data-dir", (folder.path() / "data").string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    const std::vector<std::string> home = ScreenAfter(run.out, "screen at step 2:");
    // Stops here on an empty block, because the EXPECT_FALSE checks below would pass on it without
    // proving anything.
    ASSERT_FALSE(home.empty()) << run.out;
    EXPECT_TRUE(HasLine(home, "canvas CanvasHome (order 0)")) << run.out;
    EXPECT_TRUE(HasLine(home, "canvas CanvasMultiScene (order 10)")) << run.out;
    // The leading spaces are part of the match: two for each level below the canvas, so SafeArea
    // is its direct child and Drive, with six, is three levels down.
    EXPECT_TRUE(HasLine(home, "  SafeArea: Rect")) << run.out;
    EXPECT_TRUE(HasLine(home, "      Drive: Button, interactable")) << run.out;
    EXPECT_FALSE(HasLine(home, "canvas CanvasGame (order 0)")) << run.out;
    // The shared canvas's panels are hidden until their popups are shown.
    EXPECT_FALSE(HasLine(home, "    SettingPanel: Image")) << run.out;

    const std::vector<std::string> game = ScreenAfter(run.out, "screen at step 5:");
    ASSERT_FALSE(game.empty()) << run.out;
    EXPECT_TRUE(HasLine(game, "canvas CanvasGame (order 0)")) << run.out;
    EXPECT_TRUE(HasLine(game, "        Gas: Image")) << run.out;
    EXPECT_TRUE(HasLine(game, "        Nitro: Button, interactable")) << run.out;
    // The script does nothing but wait after tapping Drive, so the distance still reads zero.
    EXPECT_TRUE(HasLine(game, "      TotalDistance: Text \"0.00km\"")) << run.out;
    // The home canvas must be gone as well, not merely covered by the game's.
    EXPECT_FALSE(HasLine(game, "canvas CanvasHome (order 0)")) << run.out;
    EXPECT_NE(run.out.find("script finished"), std::string::npos);
}

}  // namespace
