#pragma once
// The catalogue's editor data, read from four tables in the content data folder:
//   vehicle_data.json             the car list (vehicleDatas)
//   vehicle_unlock.json           the car unlock table (Sheet1): row i describes car i
//   vehicle_advance_upgrade.json  the customisation table (Sheet1)
//   vehicle_catalogue.json        colours, skins, unitConversion, unlockAll, lightLens and the level
//                                 records of the four challenge modes
// A table that breaks a rule (a car without its unlock row, a duplicate name, a default item that is
// in no list, a negative price) stops start-up with a TableError naming the file, the entry and the rule.
#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/vehicles/vehicle_catalogue.h"

namespace QuavGame::Ultilities {

struct VehicleCatalogueData {
    std::shared_ptr<SOVehicleData> vehicleData;
    std::shared_ptr<VehicleUnlockExcelDatas> vehicleUnlockData;
    std::shared_ptr<VehicleAdvanceUpgradeExcelDatas> vehicleAdvanceUpgradeData;
    std::vector<ColorUpgrade> allColors;
    std::vector<SkinUpgrade> allSkins;
    engine::Prefab lightLens;
    float unitConversion = 1;
    bool unlockAll = false;
    std::vector<LevelRequire> jumpChallengeDatas;
    std::vector<LevelRequire> megaRampChallengeDatas;
    std::vector<LevelRequire> huntingModeChallengeDatas;
    std::vector<LevelRequire> highwayModeChallengeDatas;

    static VehicleCatalogueData Load(const std::filesystem::path& folder);

    // Fills a catalogue's editor fields; call before it wakes (inside a construction scope).
    void ApplyTo(DataManager& catalogue) const;
};

}  // namespace QuavGame::Ultilities
