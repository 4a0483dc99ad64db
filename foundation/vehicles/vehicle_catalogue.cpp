#include "foundation/vehicles/vehicle_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"

namespace QuavGame::Ultilities {

namespace {

template <class Map, class Value>
void AddUnique(Map& map, const std::string& key, Value value, const char* what) {
    if (!map.emplace(key, std::move(value)).second)
        throw std::logic_error(std::string("Vehicle catalogue: duplicate ") + what + " \"" + key + "\"");
}

void StoreWhenMissing(const std::string& key, std::string_view value) {
    if (!engine::Prefs::HasKey(key)) engine::Prefs::SetString(key, value);
}

}  // namespace

void DataManager::Awake() {
    Singleton<DataManager>::Awake();
    InitData();
}

void DataManager::WriteMissingDefaults(const VehicleUnlockInfo& row) const {
    const std::string& label = row.vehicleName;
    const std::pair<std::string, const std::string*> parts[] = {
        {VehicleKeys::Color(label), &row.defaultColor},
        {VehicleKeys::Skin(label), &row.defaultSkin},
        {VehicleKeys::Rim(label), &row.defaultRim},
        {VehicleKeys::Tire(label), &row.defaultTire},
    };
    for (const auto& [key, item] : parts) {
        StoreWhenMissing(key, *item);
        StoreWhenMissing(VehicleKeys::ItemUnlock(label, *item), "true");
    }
}

void DataManager::InitData() {
    const bool firstRun = GameDatas::FirstTimePlaying() == "false";
    if (firstRun) {
        engine::Prefs::SetString(VehicleKeys::Unlock(kDefaultVehicle), "true");
    } else {
        GameDatas::SetTutorialFirstime("true");
    }

    // The tables may be shared with an earlier catalogue of this run: every build starts empty.
    vehicleData->vehicleDataDic.clear();
    vehicleUnlockData->vehicleUnlockDics.clear();
    vehicleAdvanceUpgradeData->vehicleAdvanceUpgradeDics.clear();
    allColorDics.clear();
    allSkinDics.clear();
    unSortedVehicleInfoKm.clear();

    const auto& rows = vehicleUnlockData->Sheet1;
    for (size_t i = 0; i < vehicleData->vehicleDatas.size(); ++i) {
        const VehicleData& car = vehicleData->vehicleDatas[i];
        if (i >= rows.size() || !rows[i])
            throw std::logic_error("Vehicle catalogue: car \"" + car.vehicleAddressLabel + "\" has no unlock row");
        const std::shared_ptr<VehicleUnlockInfo>& row = rows[i];
        AddUnique(vehicleData->vehicleDataDic, car.vehicleAddressLabel, car, "car");
        if (row->unlockType == ITEMUNLOCKTYPE::Km || row->unlockType == ITEMUNLOCKTYPE::KmAndAds)
            unSortedVehicleInfoKm.push_back(row);
        AddUnique(vehicleUnlockData->vehicleUnlockDics, row->vehicleName, row, "unlock row");
        WriteMissingDefaults(*row);
    }
    if (firstRun) GameDatas::SetFirstTimePlaying("true");

    for (const auto& item : vehicleAdvanceUpgradeData->Sheet1)
        AddUnique(vehicleAdvanceUpgradeData->vehicleAdvanceUpgradeDics, item->upgradeName, item, "item");
    for (const ColorUpgrade& color : allColors) AddUnique(allColorDics, color.colorName, color, "colour");
    for (const SkinUpgrade& skin : allSkins) AddUnique(allSkinDics, skin.skinName, skin, "skin");

    sortedVehicleInfoKm = unSortedVehicleInfoKm;
    std::stable_sort(sortedVehicleInfoKm.begin(), sortedVehicleInfoKm.end(),
                     [](const auto& a, const auto& b) { return a->km < b->km; });
}

int DataManager::TotalCarsUnlock() const {
    return static_cast<int>(std::count_if(vehicleData->vehicleDatas.begin(), vehicleData->vehicleDatas.end(),
                                          [](const VehicleData& car) {
                                              return engine::Prefs::GetString(VehicleKeys::Unlock(car.vehicleAddressLabel)) == "true";
                                          }));
}

float DataManager::GetTotalDistanceTravelInMetres() const {
    const float metres = static_cast<float>(GameDatas::Distance());
    // A conversion of 0 or less is an editor slip; the stored distance is then taken as metres.
    return unitConversion > 0 ? metres / unitConversion : metres;
}

const VehicleUnlockInfo& DataManager::UnlockRow(std::string_view label) const {
    auto it = vehicleUnlockData->vehicleUnlockDics.find(label);
    if (it == vehicleUnlockData->vehicleUnlockDics.end())
        throw std::out_of_range("Vehicle catalogue: no car \"" + std::string(label) + "\"");
    return *it->second;
}

std::string DataManager::FittedItem(std::string_view label, const std::string& key, const std::string& fallback,
                                    UPGRADETYPE type) const {
    const std::string stored = engine::Prefs::GetString(key);
    bool known = false;
    switch (type) {
        case UPGRADETYPE::Color: known = allColorDics.contains(stored); break;
        case UPGRADETYPE::Skin: known = allSkinDics.contains(stored); break;
        default: {
            auto it = vehicleAdvanceUpgradeData->vehicleAdvanceUpgradeDics.find(stored);
            known = it != vehicleAdvanceUpgradeData->vehicleAdvanceUpgradeDics.end() && it->second->upgradeType == type;
        }
    }
    if (known) return stored;
    engine::Log::Warning("Vehicle catalogue: " + std::string(label) + " has an unknown " + Base::EnumName(type) +
                         " \"" + stored + "\"; using \"" + fallback + "\"");
    return fallback;
}

const ColorUpgrade& DataManager::FittedColor(std::string_view label) const {
    const VehicleUnlockInfo& row = UnlockRow(label);
    return allColorDics.at(FittedItem(label, VehicleKeys::Color(label), row.defaultColor, UPGRADETYPE::Color));
}

const SkinUpgrade& DataManager::FittedSkin(std::string_view label) const {
    const VehicleUnlockInfo& row = UnlockRow(label);
    return allSkinDics.at(FittedItem(label, VehicleKeys::Skin(label), row.defaultSkin, UPGRADETYPE::Skin));
}

std::string DataManager::FittedRim(std::string_view label) const {
    return FittedItem(label, VehicleKeys::Rim(label), UnlockRow(label).defaultRim, UPGRADETYPE::Rim);
}

std::string DataManager::FittedTire(std::string_view label) const {
    return FittedItem(label, VehicleKeys::Tire(label), UnlockRow(label).defaultTire, UPGRADETYPE::Tire);
}

}  // namespace QuavGame::Ultilities
