// A canvas's popup table is checked against its canvas at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/acceptance/edited_content.h"
#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

namespace {

TEST(PopupTablesAtStartUp, AMemberNamingAnObjectItsCanvasLacksStopsStartUpWithFileEntryAndRule) {
    testing_support::TempFolder folder;
    // Only the last part of the path changes and SafeArea stays, so a check that looked no further
    // than the parent would miss the fault.
    const std::filesystem::path content = acceptance::EditedContent(
        folder.path(), "popups_multi_scene.json", "\"SafeArea/SettingPanel\"", "\"SafeArea/NoSuchPanel\"");

    auto run = acceptance::RunGame({"--content-dir", content.string(), "--seconds", "1", "--data-dir",
                                    (folder.path() / "data").string()});
    EXPECT_EQ(run.exit_code, 1);
    // The message leads to the exact entry: the group's index and name, the popup's index in that
    // group, then the field.
    EXPECT_NE(run.err.find("popups_multi_scene.json: groups[0] (Setting).popups[0].popupObject: "
                           "\"SafeArea/NoSuchPanel\" names no object under the canvas"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("starting"), std::string::npos);
}

}  // namespace
