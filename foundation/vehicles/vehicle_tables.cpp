#include "foundation/vehicles/vehicle_tables.h"

#include <set>
#include <string>

#include "foundation/core/table_fields.h"
#include "platform/render/image_resources.h"

namespace QuavGame::Ultilities {

namespace {

namespace F = Base::TableFields;
using Json = nlohmann::json;

std::string RowEntry(const std::string& list, size_t index, const std::string& name) {
    return list + "[" + std::to_string(index) + "] (" + name + ")";
}

void AddName(std::set<std::string, std::less<>>& names, const engine::DataTable& table, const std::string& name,
             const std::string& entry) {
    if (!names.insert(name).second) throw table.Error(entry, "the name \"" + name + "\" is used twice");
}

std::shared_ptr<SOVehicleData> ReadCars(const engine::DataTable& table) {
    auto data = std::make_shared<SOVehicleData>();
    std::set<std::string, std::less<>> labels;
    const Json& cars = F::Array(table, table.root(), "vehicleDatas", "SOVehicleData");
    for (size_t i = 0; i < cars.size(); ++i) {
        const std::string at = "vehicleDatas[" + std::to_string(i) + "]";
        VehicleData car;
        car.vehicleAddressLabel = F::NonEmptyText(table, cars[i], "vehicleAddressLabel", at);
        const std::string entry = RowEntry("vehicleDatas", i, car.vehicleAddressLabel);
        car.vehicleType = F::Enum<VEHICLETYPE>(table, cars[i], "vehicleType", entry);
        if (cars[i].contains("vehicleStats"))
            car.vehicleStats = std::make_shared<SOVehicleStats>(SOVehicleStats{F::Text(table, cars[i], "vehicleStats", entry)});
        AddName(labels, table, car.vehicleAddressLabel, entry);
        data->vehicleDatas.push_back(std::move(car));
    }
    if (!labels.contains(kDefaultVehicle))
        throw table.Error("vehicleDatas", "the default car \"" + std::string(kDefaultVehicle) + "\" is missing");
    return data;
}

std::shared_ptr<VehicleUnlockExcelDatas> ReadUnlockRows(const engine::DataTable& table, const SOVehicleData& cars) {
    auto data = std::make_shared<VehicleUnlockExcelDatas>();
    std::set<std::string, std::less<>> names;
    const Json& rows = F::Array(table, table.root(), "Sheet1", "VehicleUnlockExcelDatas");
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = std::make_shared<VehicleUnlockInfo>();
        row->vehicleName = F::NonEmptyText(table, rows[i], "vehicleName", "Sheet1[" + std::to_string(i) + "]");
        const std::string entry = RowEntry("Sheet1", i, row->vehicleName);
        row->defaultColor = F::NonEmptyText(table, rows[i], "defaultColor", entry);
        row->defaultSkin = F::NonEmptyText(table, rows[i], "defaultSkin", entry);
        row->defaultRim = F::NonEmptyText(table, rows[i], "defaultRim", entry);
        row->defaultTire = F::NonEmptyText(table, rows[i], "defaultTire", entry);
        row->unlockType = F::Enum<ITEMUNLOCKTYPE>(table, rows[i], "unlockType", entry);
        row->moneyPrice = F::NonNegativeInt(table, rows[i], "moneyPrice", entry);
        row->adsCount = F::NonNegativeInt(table, rows[i], "adsCount", entry);
        row->km = F::NonNegativeNumber(table, rows[i], "km", entry);
        row->diamondPrice = F::NonNegativeInt(table, rows[i], "diamondPrice", entry);
        if (rows[i].contains("kmUnlockImage")) row->kmUnlockImage = engine::LoadSprite(F::Text(table, rows[i], "kmUnlockImage", entry));
        AddName(names, table, row->vehicleName, entry);
        data->Sheet1.push_back(std::move(row));
    }
    for (size_t i = 0; i < cars.vehicleDatas.size(); ++i) {
        const std::string& label = cars.vehicleDatas[i].vehicleAddressLabel;
        if (i >= data->Sheet1.size())
            throw table.Error("Sheet1[" + std::to_string(i) + "]", "the car \"" + label + "\" has no unlock row");
        if (data->Sheet1[i]->vehicleName != label)
            throw table.Error(RowEntry("Sheet1", i, data->Sheet1[i]->vehicleName),
                              "row " + std::to_string(i) + " must describe car " + std::to_string(i) + " \"" + label + "\"");
    }
    return data;
}

std::shared_ptr<VehicleAdvanceUpgradeExcelDatas> ReadItems(const engine::DataTable& table) {
    auto data = std::make_shared<VehicleAdvanceUpgradeExcelDatas>();
    std::set<std::string, std::less<>> names;
    const Json& rows = F::Array(table, table.root(), "Sheet1", "VehicleAdvanceUpgradeExcelDatas");
    for (size_t i = 0; i < rows.size(); ++i) {
        auto item = std::make_shared<VehicleAdvanceUpgradeInfo>();
        item->upgradeName = F::NonEmptyText(table, rows[i], "upgradeName", "Sheet1[" + std::to_string(i) + "]");
        const std::string entry = RowEntry("Sheet1", i, item->upgradeName);
        item->upgradeType = F::Enum<UPGRADETYPE>(table, rows[i], "upgradeType", entry);
        item->unlockType = F::Enum<ITEMUNLOCKTYPE>(table, rows[i], "unlockType", entry);
        item->moneyPrice = F::NonNegativeInt(table, rows[i], "moneyPrice", entry);
        item->adsCount = F::NonNegativeInt(table, rows[i], "adsCount", entry);
        item->km = F::NonNegativeNumber(table, rows[i], "km", entry);
        AddName(names, table, item->upgradeName, entry);
        data->Sheet1.push_back(std::move(item));
    }
    return data;
}

engine::Color ReadColor(const engine::DataTable& table, const Json& node, const std::string& entry) {
    if (!node.is_object() || !node.contains("color")) throw table.Error(entry + ".color", "is missing");
    const Json& c = node.at("color");
    if (!c.is_array() || (c.size() != 3 && c.size() != 4))
        throw table.Error(entry + ".color", "must be a list of 3 or 4 numbers from 0 to 1");
    float channels[4] = {0, 0, 0, 1};
    for (size_t k = 0; k < c.size(); ++k) {
        if (!c[k].is_number() || c[k].get<float>() < 0 || c[k].get<float>() > 1)
            throw table.Error(entry + ".color", "must be a list of 3 or 4 numbers from 0 to 1");
        channels[k] = c[k].get<float>();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::vector<LevelRequire> ReadLevels(const engine::DataTable& table, const std::string& key, bool needsScene) {
    std::vector<LevelRequire> levels;
    const Json& rows = F::Array(table, table.root(), key, "DataManager");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string entry = key + "[" + std::to_string(i) + "]";
        LevelRequire level;
        level.prizeMoney = F::NonNegativeInt(table, rows[i], "prizeMoney", entry);
        level.finishType = F::Enum<REQUIRETYPE>(table, rows[i], "finishType", entry, REQUIRETYPE::TriggerHit);
        level.hitCountType = F::Enum<HITCOUNTTYPE>(table, rows[i], "hitCountType", entry, HITCOUNTTYPE::Ragdoll);
        level.hitCount = F::NonNegativeInt(table, rows[i], "hitCount", entry);
        level.sceneName = table.GetOr<std::string>(rows[i], "sceneName", entry, "");
        level.point = F::NonNegativeInt(table, rows[i], "point", entry);
        level.time = F::NonNegativeNumber(table, rows[i], "time", entry);
        if (needsScene && level.sceneName.empty()) throw table.Error(entry + ".sceneName", "must name the level scene");
        if (!needsScene && (level.point <= 0 || level.time <= 0))
            throw table.Error(entry, "a hunting level needs a point target and a time above 0");
        levels.push_back(std::move(level));
    }
    return levels;
}

void ReadCatalogue(const engine::DataTable& table, VehicleCatalogueData& data) {
    const Json& root = table.root();
    std::set<std::string, std::less<>> names;
    const Json& colors = F::Array(table, root, "allColors", "DataManager");
    for (size_t i = 0; i < colors.size(); ++i) {
        ColorUpgrade color;
        color.colorName = F::NonEmptyText(table, colors[i], "colorName", "allColors[" + std::to_string(i) + "]");
        const std::string entry = RowEntry("allColors", i, color.colorName);
        color.color = ReadColor(table, colors[i], entry);
        AddName(names, table, color.colorName, entry);
        data.allColors.push_back(std::move(color));
    }
    names.clear();
    const Json& skins = F::Array(table, root, "allSkins", "DataManager");
    for (size_t i = 0; i < skins.size(); ++i) {
        SkinUpgrade skin;
        skin.skinName = F::NonEmptyText(table, skins[i], "skinName", "allSkins[" + std::to_string(i) + "]");
        const std::string entry = RowEntry("allSkins", i, skin.skinName);
        skin.skin = engine::LoadTexture(F::NonEmptyText(table, skins[i], "skin", entry));
        AddName(names, table, skin.skinName, entry);
        data.allSkins.push_back(std::move(skin));
    }
    data.unitConversion = F::Number(table, root, "unitConversion", "DataManager", 1);
    if (!(data.unitConversion > 0)) throw table.Error("DataManager.unitConversion", "must be above 0");
    data.unlockAll = table.GetOr<bool>(root, "unlockAll", "DataManager", false);
    data.lightLens = engine::Prefab(table.GetOr<std::string>(root, "lightLens", "DataManager", ""));
    data.jumpChallengeDatas = ReadLevels(table, "jumpChallengeDatas", true);
    data.megaRampChallengeDatas = ReadLevels(table, "megaRampChallengeDatas", true);
    data.huntingModeChallengeDatas = ReadLevels(table, "huntingModeChallengeDatas", false);
    data.highwayModeChallengeDatas = ReadLevels(table, "highwayModeChallengeDatas", true);
    // The highway level is raced against its time.
    for (size_t i = 0; i < data.highwayModeChallengeDatas.size(); ++i)
        if (!(data.highwayModeChallengeDatas[i].time > 0))
            throw table.Error("highwayModeChallengeDatas[" + std::to_string(i) + "].time", "must be above 0");
}

bool HasColor(const VehicleCatalogueData& data, const std::string& name) {
    for (const ColorUpgrade& c : data.allColors)
        if (c.colorName == name) return true;
    return false;
}

bool HasSkin(const VehicleCatalogueData& data, const std::string& name) {
    for (const SkinUpgrade& s : data.allSkins)
        if (s.skinName == name) return true;
    return false;
}

bool HasItem(const VehicleCatalogueData& data, const std::string& name, UPGRADETYPE type) {
    for (const auto& item : data.vehicleAdvanceUpgradeData->Sheet1)
        if (item->upgradeName == name && item->upgradeType == type) return true;
    return false;
}

// Every default item of a car and every colour or skin item of the customisation table is in its list.
void CheckCrossReferences(const VehicleCatalogueData& data, const engine::DataTable& unlock,
                          const engine::DataTable& items) {
    for (size_t i = 0; i < data.vehicleUnlockData->Sheet1.size(); ++i) {
        const VehicleUnlockInfo& row = *data.vehicleUnlockData->Sheet1[i];
        const std::string entry = RowEntry("Sheet1", i, row.vehicleName);
        if (!HasColor(data, row.defaultColor))
            throw unlock.Error(entry + ".defaultColor", "\"" + row.defaultColor + "\" is not in allColors");
        if (!HasSkin(data, row.defaultSkin))
            throw unlock.Error(entry + ".defaultSkin", "\"" + row.defaultSkin + "\" is not in allSkins");
        if (!HasItem(data, row.defaultRim, UPGRADETYPE::Rim))
            throw unlock.Error(entry + ".defaultRim", "\"" + row.defaultRim + "\" is not a Rim of the customisation table");
        if (!HasItem(data, row.defaultTire, UPGRADETYPE::Tire))
            throw unlock.Error(entry + ".defaultTire", "\"" + row.defaultTire + "\" is not a Tire of the customisation table");
    }
    for (size_t i = 0; i < data.vehicleAdvanceUpgradeData->Sheet1.size(); ++i) {
        const VehicleAdvanceUpgradeInfo& item = *data.vehicleAdvanceUpgradeData->Sheet1[i];
        const std::string entry = RowEntry("Sheet1", i, item.upgradeName);
        if (item.upgradeType == UPGRADETYPE::Color && !HasColor(data, item.upgradeName))
            throw items.Error(entry, "the colour \"" + item.upgradeName + "\" is not in allColors");
        if (item.upgradeType == UPGRADETYPE::Skin && !HasSkin(data, item.upgradeName))
            throw items.Error(entry, "the skin \"" + item.upgradeName + "\" is not in allSkins");
    }
}

}  // namespace

VehicleCatalogueData VehicleCatalogueData::Load(const std::filesystem::path& folder) {
    const engine::DataTable cars = engine::DataTable::Load(folder / "vehicle_data.json");
    const engine::DataTable unlock = engine::DataTable::Load(folder / "vehicle_unlock.json");
    const engine::DataTable items = engine::DataTable::Load(folder / "vehicle_advance_upgrade.json");
    const engine::DataTable catalogue = engine::DataTable::Load(folder / "vehicle_catalogue.json");

    VehicleCatalogueData data;
    data.vehicleData = ReadCars(cars);
    data.vehicleUnlockData = ReadUnlockRows(unlock, *data.vehicleData);
    data.vehicleAdvanceUpgradeData = ReadItems(items);
    ReadCatalogue(catalogue, data);
    CheckCrossReferences(data, unlock, items);
    return data;
}

void VehicleCatalogueData::ApplyTo(DataManager& catalogue) const {
    catalogue.vehicleData = vehicleData;
    catalogue.vehicleUnlockData = vehicleUnlockData;
    catalogue.vehicleAdvanceUpgradeData = vehicleAdvanceUpgradeData;
    catalogue.allColors = allColors;
    catalogue.allSkins = allSkins;
    catalogue.lightLens = lightLens;
    catalogue.unitConversion = unitConversion;
    catalogue.unlockAll = unlockAll;
    catalogue.jumpChallengeDatas = jumpChallengeDatas;
    catalogue.megaRampChallengeDatas = megaRampChallengeDatas;
    catalogue.huntingModeChallengeDatas = huntingModeChallengeDatas;
    catalogue.highwayModeChallengeDatas = highwayModeChallengeDatas;
}

}  // namespace QuavGame::Ultilities
