// Every scene in the build and every prefab the content registers builds, nothing it builds asks for
// a picture, a sprite or any other asset that is not there, and every rim and tire the tables name is
// a prefab.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/prefabs/prefabs.h"
#include "content/tables.h"
#include "platform/core/application.h"
#include "platform/core/data_table.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "tests/support/foundation_state.h"
#include "tests/support/test_world.h"

namespace {

namespace Q = QuavGame::Ultilities;

class ContentBuild : public testing_support::TestWorld {
protected:
    ContentBuild() { content::Register(); }

    // The lines of the capture that report something missing.
    static std::vector<std::string> Missing(const engine::LogCapture& capture) {
        std::vector<std::string> missing;
        for (const engine::LogLine& line : capture.Lines())
            if (line.text.find("not found") != std::string::npos) missing.push_back(line.text);
        return missing;
    }
};

TEST_F(ContentBuild, RegisteringTheContentFindsEveryPictureTheTablesName) {
    engine::LogCapture capture;
    engine::Prefabs::Clear();
    engine::Resources::Clear();
    content::Register();
    EXPECT_EQ(Missing(capture), std::vector<std::string>{});
}

TEST_F(ContentBuild, EveryRimAndTireTheTablesNameIsAPrefabAndADefaultThatIsNoneIsRefused) {
    const auto tables = content::Tables::Load(std::filesystem::path(engine::Application::contentPath()) / "data");
    const Q::VehicleCatalogueData& catalogue = tables->catalogue;
    for (const auto& row : catalogue.vehicleAdvanceUpgradeData->Sheet1) {
        if (row->upgradeType == Q::UPGRADETYPE::Rim || row->upgradeType == Q::UPGRADETYPE::Tire) {
            EXPECT_TRUE(engine::Prefabs::Has(row->upgradeName)) << row->upgradeName;
        }
    }
    for (const auto& car : catalogue.vehicleUnlockData->Sheet1) {
        EXPECT_TRUE(engine::Prefabs::Has(car->defaultRim)) << car->vehicleName;
        EXPECT_TRUE(engine::Prefabs::Has(car->defaultTire)) << car->vehicleName;
    }

    Q::VehicleCatalogueData broken = catalogue;
    broken.vehicleUnlockData = std::make_shared<Q::VehicleUnlockExcelDatas>(*catalogue.vehicleUnlockData);
    auto row = std::make_shared<Q::VehicleUnlockInfo>(*broken.vehicleUnlockData->Sheet1[1]);
    row->defaultTire = "Rim_Sport";  // a rim, not a tire
    broken.vehicleUnlockData->Sheet1[1] = row;
    try {
        content::RegisterWheelPartPrefabs(broken);
        ADD_FAILURE() << "a default tire that is a rim is refused";
    } catch (const engine::TableError& e) {
        EXPECT_EQ(e.file(), "vehicle_unlock.json");
        EXPECT_EQ(e.entry(), row->vehicleName);
    }
}

TEST_F(ContentBuild, EverySceneInTheBuildBuildsWithNothingMissing) {
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    ASSERT_GE(count, 3);
    for (int index = 0; index < count; ++index) {
        const std::string name = engine::SceneManager::NameOfBuildIndex(index);
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        const engine::Scene scene = engine::SceneManager::LoadScene(name);
        EXPECT_TRUE(scene.isLoaded());
        EXPECT_GT(scene.rootCount(), 0);
        Frames(3);  // its objects wake and start
        EXPECT_EQ(Missing(capture), std::vector<std::string>{});
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(ContentBuild, EveryPrefabBuildsWithNothingMissing) {
    const std::vector<std::string> names = engine::Prefabs::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        engine::GameObject* root = engine::Instantiate(engine::Prefab(name));
        Frames(1);
        EXPECT_NE(root, nullptr);
        EXPECT_EQ(Missing(capture), std::vector<std::string>{});
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
        // Each one on its own, as the game makes them: the home and the game canvas each bring the
        // button manager of their screen, and never sit side by side.
        engine::Destroy(root);
        Frames(1);
    }
}

}  // namespace
