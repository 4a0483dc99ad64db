// A session script's screenshot step: captures of the home screen and of free roam during the demo,
// and a machine that cannot draw, where the step reports why and the session goes on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "platform/core/files.h"
#include "platform/render/png_codec.h"
#include "tests/acceptance/game_process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The demo script with a screenshot after the wait on the home screen and after the wait in free roam.
fs::path DemoWithScreenshots(const testing_support::TempFolder& folder) {
    json demo = json::parse(std::ifstream(fs::path(STUNT_CONTENT_DIR) / "scripts" / "demo.json"));
    demo.insert(demo.begin() + 3, json{{"screenshot", "free_roam.png"}});
    demo.insert(demo.begin() + 1, json{{"screenshot", "home.png"}});
    const fs::path script = folder.path() / "demo_screenshots.json";
    std::ofstream(script) << demo.dump();
    return script;
}

// The device profile's screen: what the game renders at.
std::pair<int, int> ScreenSize() {
    const json device = json::parse(std::ifstream(fs::path(STUNT_CONTENT_DIR) / "data" / "device.json"));
    return {device["screen"]["width"].get<int>(), device["screen"]["height"].get<int>()};
}

size_t DistinctColours(const engine::Texture2D& picture) {
    std::set<std::tuple<uint8_t, uint8_t, uint8_t>> colours;
    for (const engine::Color32& p : picture.pixels()) colours.insert({p.r, p.g, p.b});
    return colours.size();
}

TEST(ScreenshotStep, CapturesTheHomeScreenAndFreeRoamDuringTheDemoAtTheScreensSize) {
    testing_support::TempFolder folder;
    const fs::path data = folder.path() / "data";
    auto run = acceptance::RunGame({"--script", DemoWithScreenshots(folder).string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("screenshot at step 2: home.png"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("screenshot at step 5: free_roam.png"), std::string::npos) << run.out;

    const auto [width, height] = ScreenSize();
    for (const char* name : {"home.png", "free_roam.png"}) {
        SCOPED_TRACE(name);
        auto bytes = engine::ReadFile(data / name);
        ASSERT_TRUE(bytes) << bytes.error();
        auto picture = engine::DecodePNG(*bytes);
        ASSERT_TRUE(picture) << picture.error();
        EXPECT_EQ((*picture)->width(), width);
        EXPECT_EQ((*picture)->height(), height);
        // Sky, ground, the car's lit and shaded sides, the UI: far from a single colour.
        EXPECT_GT(DistinctColours(**picture), 20u);
    }
}

TEST(ScreenshotStep, WithoutADrawingDriverTheStepSaysWhyAndTheSessionGoesOn) {
    // The EGL dispatcher then finds no driver, as on a machine without Mesa's EGL.
    testing_support::ScopedEnv noDriver("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl_vendor.json");
    testing_support::TempFolder folder;
    const fs::path script = folder.path() / "shot.json";
    std::ofstream(script) << R"([{"screenshot": "shot.png"}, {"wait": 1}, {"screenshot": "again.png"}])";
    auto run = acceptance::RunGame({"--script", script.string(), "--data-dir", (folder.path() / "data").string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("screenshot at step 1: failed: Screen capture failed: No drawing context: "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("screenshot at step 3: failed: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("script finished"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.path() / "data" / "shot.png"));
}

}  // namespace
