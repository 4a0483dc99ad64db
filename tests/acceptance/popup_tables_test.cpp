// A canvas's popup table is checked against its canvas at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

namespace {

TEST(PopupTablesAtStartUp, AMemberNamingAnObjectItsCanvasLacksStopsStartUpWithFileEntryAndRule) {
    testing_support::TempFolder folder;
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::copy(STUNT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path table = content / "data" / "popups_multi_scene.json";
    std::ostringstream text;
    text << std::ifstream(table).rdbuf();
    std::string edited = text.str();
    const std::string panel = "\"SafeArea/SettingPanel\"";
    edited.replace(edited.find(panel), panel.size(), "\"SafeArea/NoSuchPanel\"");
    std::ofstream(table) << edited;

    auto run = acceptance::RunGame({"--content-dir", content.string(), "--seconds", "1", "--data-dir",
                                    (folder.path() / "data").string()});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("popups_multi_scene.json: groups[0] (Setting).popups[0].popupObject: "
                           "\"SafeArea/NoSuchPanel\" names no object under the canvas"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("starting"), std::string::npos);
}

}  // namespace
