#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/foundation/foundation_fixture.h"
#include "tests/foundation/loading_managers.h"

namespace foundation_test {
namespace {

using Json = nlohmann::json;

class ContentTablesTest : public FoundationTest {
protected:
    // A copy of the content tables with one table edited.
    std::filesystem::path EditedTables(const std::string& file, const std::function<void(Json&)>& edit) {
        const std::filesystem::path folder = dataDir() / "tables";
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(ContentData()))
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        Json table = Json::parse(std::ifstream(folder / file));
        edit(table);
        std::ofstream(folder / file) << table.dump(2);
        return folder;
    }
};

TEST_F(ContentTablesTest, TheLoadingManagersBuildFromTheContentTables) {
    LoadingManagers managers = BuildLoadingManagers(ContentData());
    Frames(1);
    EXPECT_TRUE(DataManager::IsLoaded);
    EXPECT_EQ(DataManager::instance.get(), managers.data);
    EXPECT_EQ(Base::GameStateManager::instance.get(), managers.gameState);
    EXPECT_EQ(QuavGame::Ultilities::SoundManager::Instance(), managers.sound);
    EXPECT_EQ(QuavGame::Ultilities::DataManager::Instance(), managers.catalogue);
    EXPECT_EQ(managers.sound->dicSound.size(), 10u) << "every named sound";
    EXPECT_GE(managers.sound->BGMs.size(), 2u);
    EXPECT_NE(managers.sound->BGMs[0]->name(), managers.sound->BGMs[1]->name());
    EXPECT_TRUE(managers.data->gameObject().IsPersistent());
}

struct BrokenTable {
    const char* what;
    const char* file;
    std::function<void(Json&)> edit;
    const char* entry;
    const char* rule;
};

TEST_F(ContentTablesTest, ABrokenTableStopsStartUpNamingFileEntryAndRule) {
    const std::vector<BrokenTable> cases{
        {"a car without an unlock row", "vehicle_unlock.json", [](Json& t) { t["Sheet1"].erase(t["Sheet1"].size() - 1); },
         "Sheet1[8]", "has no unlock row"},
        {"rows out of car order", "vehicle_unlock.json", [](Json& t) { std::swap(t["Sheet1"][1], t["Sheet1"][2]); },
         "Sheet1[1] (Nebula_GT_Vehicle)", "must describe car 1"},
        {"a default colour in no list", "vehicle_unlock.json", [](Json& t) { t["Sheet1"][2]["defaultColor"] = "Purple"; },
         "Sheet1[2] (Nebula_GT_Vehicle).defaultColor", "is not in allColors"},
        {"a default rim that is a tire", "vehicle_unlock.json", [](Json& t) { t["Sheet1"][0]["defaultRim"] = "Tire_Slick"; },
         "defaultRim", "is not a Rim"},
        {"a negative price", "vehicle_unlock.json", [](Json& t) { t["Sheet1"][1]["moneyPrice"] = -100; },
         "Sheet1[1] (Falcon_Rally_Vehicle).moneyPrice", "must not be negative"},
        {"an unknown unlock type", "vehicle_unlock.json", [](Json& t) { t["Sheet1"][1]["unlockType"] = "Gems"; },
         "unlockType", "\"Gems\" is not a valid name"},
        {"a duplicate car", "vehicle_data.json", [](Json& t) { t["vehicleDatas"][3]["vehicleAddressLabel"] = "Falcon_Rally_Vehicle"; },
         "vehicleDatas[3] (Falcon_Rally_Vehicle)", "is used twice"},
        {"no default car", "vehicle_data.json", [](Json& t) { t["vehicleDatas"].erase(0); },
         "vehicleDatas", "the default car \"2018_Bmw_M5_Vehicle\" is missing"},
        {"a colour item that is no colour", "vehicle_advance_upgrade.json",
         [](Json& t) { t["Sheet1"][0]["upgradeName"] = "Purple"; }, "Sheet1[0] (Purple)", "is not in allColors"},
        {"a duplicate item", "vehicle_advance_upgrade.json", [](Json& t) { t["Sheet1"][1]["upgradeName"] = "Red"; },
         "Sheet1[1] (Red)", "is used twice"},
        {"a zero unit conversion", "vehicle_catalogue.json", [](Json& t) { t["unitConversion"] = 0; },
         "DataManager.unitConversion", "must be above 0"},
        {"a level without its scene", "vehicle_catalogue.json", [](Json& t) { t["jumpChallengeDatas"][0].erase("sceneName"); },
         "jumpChallengeDatas[0].sceneName", "must name the level scene"},
        {"a duplicate sound name", "sound.json", [](Json& t) { t["listSound"][3]["soundName"] = "ButtonClick"; },
         "listSound[3] (ButtonClick).soundName", "is used twice"},
        {"an unknown sound name", "sound.json", [](Json& t) { t["listSound"][0]["soundName"] = "Horn"; },
         "listSound[0] (Horn).soundName", "is not a SoundName"},
        {"a duplicate track", "sound.json", [](Json& t) { t["BGMs"][1]["name"] = t["BGMs"][0]["name"]; },
         "BGMs[1]", "is used twice"},
        {"a music channel without its parameter", "sound.json", [](Json& t) { t["mixer"]["groups"][2].erase("parameter"); },
         "mixer.Music", "must expose \"MusicVolume\""},
        {"a clip without length", "sound.json", [](Json& t) { t["listSound"][0]["clip"]["length"] = 0; },
         "listSound[0] (ButtonClick).clip.length", "must be above 0 seconds"},
        {"an unknown record member", "game_data.json", [](Json& t) { t["gameData"]["userData"]["isVip"] = true; },
         "gameData.userData.isVip", "is not a member"},
        {"a record member of the wrong type", "game_data.json", [](Json& t) { t["gameData"]["gameConfig"]["rewardByAd"] = "500"; },
         "gameData.gameConfig.rewardByAd", "must be a whole number"},
        {"a bundle version of 0", "game_data.json", [](Json& t) { t["bundleVersion"] = 0; },
         "DataManager.bundleVersion", "must be 1 or more"},
    };
    for (const BrokenTable& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path tables = EditedTables(c.file, c.edit);
        try {
            BuildLoadingManagers(tables);
            ADD_FAILURE() << "start-up went on";
        } catch (const engine::TableError& error) {
            EXPECT_NE(error.file().find(c.file), std::string::npos) << error.what();
            EXPECT_NE(error.entry().find(c.entry), std::string::npos) << error.what();
            EXPECT_NE(error.rule().find(c.rule), std::string::npos) << error.what();
        }
        EXPECT_EQ(engine::FindObjectOfType<DataManager>(), nullptr) << "nothing is built";
    }
}

}  // namespace
}  // namespace foundation_test
