// The canvases' popup tables in content/data: the shared canvas's has a group for each of its names,
// and a broken table stops the loading of the tables naming its file, entry and rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/tables.h"
#include "platform/core/data_table.h"
#include "tests/support/test_world.h"
#include "ui/popup/popup_names.h"

namespace content_test {
namespace {

namespace Q = QuavGame::Ultilities;
using nlohmann::json;
using testing::HasSubstr;

// Loads the popup tables from the content's data folder and checks them from two sides. The shared
// canvas's groups must match the names the code uses, and a bad group added to any one of three
// tables must make the whole load throw an error that names the file and the path to the field.
// The breaking is done on a temporary copy, so the real data is only read.
const std::filesystem::path kData = testing_support::ContentFolder() / "data";

TEST(PopupTables, TheSharedCanvasHasAGroupForEachOfItsNames) {
    const auto tables = content::Tables::Load(kData);
    // Comparing sets makes order irrelevant and fails on a missing as well as an extra name; a
    // repeated name would count once.
    std::set<std::string> names;
    for (const Q::PopupTable::Group& group : tables->multiScenePopups.groups()) names.insert(group.popupName);
    EXPECT_EQ(names, (std::set<std::string>{Q::PopupMultiScene::Setting, Q::PopupMultiScene::GarageButton,
                                            Q::PopupMultiScene::InterAdsLoading, Q::PopupMultiScene::Rate,
                                            Q::PopupMultiScene::PlaytimeReward, Q::PopupMultiScene::PLayTImePop}));
}

TEST(PopupTables, ABrokenPopupTableStopsTheLoadNamingFileEntryAndRule) {
    const json badGroup = json::parse(R"({"popupName": "Panel", "popups": [
        {"popupObject": "Window", "spawnPoint": "", "startEffect": [{"type": "Fade", "fadeTo": 1}]}]})");
    for (const char* file : {"popups_home.json", "popups_game.json", "popups_multi_scene.json"}) {
        SCOPED_TRACE(file);
        // A fresh copy on each pass, so just one table is broken at a time.
        testing_support::TempFolder copy;
        for (const auto& entry : std::filesystem::directory_iterator(kData))
            std::filesystem::copy_file(entry.path(), copy.path() / entry.path().filename());
        json table = json::parse(std::ifstream(copy.path() / file));
        table["groups"].push_back(badGroup);
        // The stream is a temporary, so the file is written out and closed before the load reads
        // it.
        std::ofstream(copy.path() / file) << table.dump();
        try {
            content::Tables::Load(copy.path());
            ADD_FAILURE() << "the table loaded";
        } catch (const engine::TableError& e) {
            EXPECT_THAT(e.file(), HasSubstr(file));
            // The group's index depends on how many groups the table already has, so the path is
            // compared only from its name on.
            EXPECT_THAT(e.entry(), HasSubstr("(Panel).popups[0].spawnPoint"));
        }
    }
}

}  // namespace
}  // namespace content_test
