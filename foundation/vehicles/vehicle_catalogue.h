#pragma once
// The vehicle catalogue: the cars with their asset labels, the unlock and customisation tables, the
// colours and skins by name, the level records of the challenge modes and the cars unlocked by
// distance sorted by distance. At its creation it builds its look-ups and writes every car's default
// customisation keys that are not stored yet (and, on the first run, unlocks the default car).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/vehicles/level_require.h"
#include "foundation/vehicles/so_vehicle_data.h"
#include "foundation/vehicles/vehicle_records.h"
#include "platform/core/assets.h"

namespace QuavGame::Ultilities {

class VehicleUpgrade;
class VehicleDamage;

class DataManager : public Singleton<DataManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.DataManager";

    std::shared_ptr<SOVehicleData> vehicleData = std::make_shared<SOVehicleData>();
    std::shared_ptr<VehicleUnlockExcelDatas> vehicleUnlockData = std::make_shared<VehicleUnlockExcelDatas>();
    std::shared_ptr<VehicleAdvanceUpgradeExcelDatas> vehicleAdvanceUpgradeData =
        std::make_shared<VehicleAdvanceUpgradeExcelDatas>();
    // Set by the spawner after each spawn.
    engine::Ref<VehicleUpgrade> currentVehicleUpgrade;
    engine::Ref<VehicleDamage> currentVehicleDamage;
    std::vector<ColorUpgrade> allColors;
    std::vector<SkinUpgrade> allSkins;
    std::map<std::string, ColorUpgrade, std::less<>> allColorDics;
    std::map<std::string, SkinUpgrade, std::less<>> allSkinDics;
    engine::Prefab lightLens;
    // Units of the stored distance per metre.
    float unitConversion = 1;
    std::vector<LevelRequire> jumpChallengeDatas;
    std::vector<LevelRequire> megaRampChallengeDatas;
    std::vector<LevelRequire> huntingModeChallengeDatas;
    std::vector<LevelRequire> highwayModeChallengeDatas;
    // The rows unlocked by distance, in table order and sorted by km (ties keep table order).
    std::vector<std::shared_ptr<VehicleUnlockInfo>> unSortedVehicleInfoKm;
    std::vector<std::shared_ptr<VehicleUnlockInfo>> sortedVehicleInfoKm;
    // Test switch: everything counts as unlocked and every rewarded ad as watched.
    bool unlockAll = false;
    std::shared_ptr<engine::Sprite> Icon;

    void Awake() override;
    // Builds the look-ups afresh and writes the missing per-car keys. Throws std::logic_error for a
    // car without an unlock row or a name that is not unique.
    void InitData();

    int TotalCars() const { return static_cast<int>(vehicleData->vehicleDatas.size()); }
    // Cars whose unlock key reads exactly "true".
    int TotalCarsUnlock() const;
    float GetTotalDistanceTravelInMetres() const;
    float GetTotalDistanceTravelInKiloMetres() const { return GetTotalDistanceTravelInMetres() / 1000.0f; }

    // The customisation fitted to a car, from its stored keys. A stored name the catalogue does not
    // know gives the car's default item, with a warning. Throws std::out_of_range for a car that is not
    // in the unlock table.
    const ColorUpgrade& FittedColor(std::string_view label) const;
    const SkinUpgrade& FittedSkin(std::string_view label) const;
    std::string FittedRim(std::string_view label) const;
    std::string FittedTire(std::string_view label) const;

private:
    const VehicleUnlockInfo& UnlockRow(std::string_view label) const;
    void WriteMissingDefaults(const VehicleUnlockInfo& row) const;
    std::string FittedItem(std::string_view label, const std::string& key, const std::string& fallback,
                           UPGRADETYPE type) const;
};

}  // namespace QuavGame::Ultilities
