// A session script's screen step: the visible UI of the home and of the game screen in the session log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

namespace {

// The lines written by the screen step that starts with `heading`, without their time stamps.
std::vector<std::string> ScreenAfter(const std::string& out, const std::string& heading) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const size_t text = line.find("] ");
        if (text == std::string::npos) continue;
        const std::string body = line.substr(text + 2);
        if (body.starts_with(heading)) {
            inside = true;
        } else if (inside && body.starts_with("  ")) {
            lines.push_back(body.substr(2));
        } else if (inside) {
            break;
        }
    }
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ScreenStep, WritesTheCanvasesAndTheirVisibleElementsOfTheHomeAndTheGameScreen) {
    testing_support::TempFolder folder;
    const std::filesystem::path script = folder.path() / "screen.json";
    std::ofstream(script) << R"([{"wait": 3}, {"screen": true}, {"flow": "ToGame"}, {"wait": 6}, {"screen": true}])";
    auto run = acceptance::RunGame({"--script", script.string(), "--data-dir", (folder.path() / "data").string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    const std::vector<std::string> home = ScreenAfter(run.out, "screen at step 2:");
    ASSERT_FALSE(home.empty()) << run.out;
    EXPECT_TRUE(Has(home, "canvas CanvasHome (order 0)")) << run.out;
    EXPECT_TRUE(Has(home, "canvas CanvasMultiScene (order 0)")) << run.out;
    EXPECT_TRUE(Has(home, "  SafeArea: Rect")) << run.out;
    EXPECT_FALSE(Has(home, "canvas CanvasGame (order 0)")) << run.out;
    // The shared canvas's panels are hidden until their popups are shown.
    EXPECT_FALSE(Has(home, "    SettingPanel: Image")) << run.out;

    const std::vector<std::string> game = ScreenAfter(run.out, "screen at step 5:");
    ASSERT_FALSE(game.empty()) << run.out;
    EXPECT_TRUE(Has(game, "canvas CanvasGame (order 0)")) << run.out;
    EXPECT_TRUE(Has(game, "        Gas: Image")) << run.out;
    EXPECT_TRUE(Has(game, "        Nitro: Button, interactable")) << run.out;
    EXPECT_TRUE(Has(game, "      TotalDistance: Text \"0.00km\"")) << run.out;
    EXPECT_FALSE(Has(game, "canvas CanvasHome (order 0)")) << run.out;
    EXPECT_NE(run.out.find("script finished"), std::string::npos);
}

}  // namespace
