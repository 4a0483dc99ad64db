#pragma once
// The records of the car set-up: cars, the rows of the unlock and customisation tables (made from
// spreadsheets), colours, skins and the wheel materials.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/enum_names.h"
#include "foundation/vehicles/unlock_types.h"
#include "platform/math/color.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace QuavGame::Ultilities {

enum class VEHICLETYPE { Common = 0, Sport = 1, Race = 2, Truck = 3 };
enum class TIRETYPE { Common = 0, Classic = 1 };

// Per-car stats asset; it carries no values the game reads.
struct SOVehicleStats {
    std::string name;
};

struct VehicleData {
    // The car's asset label: its model is loaded by it and every per-car key starts with it.
    std::string vehicleAddressLabel;
    VEHICLETYPE vehicleType = VEHICLETYPE::Common;
    std::shared_ptr<const SOVehicleStats> vehicleStats;
};

// One row of the car unlock table.
class VehicleUnlockInfo {
public:
    std::string vehicleName;
    std::string defaultColor;
    std::string defaultSkin;
    std::string defaultRim;
    std::string defaultTire;
    ITEMUNLOCKTYPE unlockType = ITEMUNLOCKTYPE::None;
    int moneyPrice = 0;
    int adsCount = 0;
    std::shared_ptr<engine::Sprite> kmUnlockImage;
    float km = 0;
    int diamondPrice = 0;
};

// One row of the customisation table.
class VehicleAdvanceUpgradeInfo {
public:
    UPGRADETYPE upgradeType = UPGRADETYPE::Vehicle;
    std::string upgradeName;
    ITEMUNLOCKTYPE unlockType = ITEMUNLOCKTYPE::None;
    int moneyPrice = 0;
    int adsCount = 0;
    float km = 0;
};

// The car unlock table; row i describes car i of the car list.
struct VehicleUnlockExcelDatas {
    std::vector<std::shared_ptr<VehicleUnlockInfo>> Sheet1;
    std::map<std::string, std::shared_ptr<VehicleUnlockInfo>, std::less<>> vehicleUnlockDics;
};

struct VehicleAdvanceUpgradeExcelDatas {
    std::vector<std::shared_ptr<VehicleAdvanceUpgradeInfo>> Sheet1;
    std::map<std::string, std::shared_ptr<VehicleAdvanceUpgradeInfo>, std::less<>> vehicleAdvanceUpgradeDics;
};

struct ColorUpgrade {
    std::string colorName;
    engine::Color color;
};

struct SkinUpgrade {
    std::string skinName;
    std::shared_ptr<engine::Texture2D> skin;
};

struct WheelData {
    TIRETYPE tireType = TIRETYPE::Common;
    std::string tireMatAddressLabel;
    std::string rimMatAddressLabel;
    std::string rimCMatAddressLabel;
};

// Wheel materials by asset label; not read at run time.
struct SOWheelsSetup {
    std::vector<WheelData> wheelDatas;
};

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::VEHICLETYPE> {
    using E = QuavGame::Ultilities::VEHICLETYPE;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::Common, N("Common")}, std::pair{E::Sport, N("Sport")},
                                        std::pair{E::Race, N("Race")}, std::pair{E::Truck, N("Truck")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::TIRETYPE> {
    using E = QuavGame::Ultilities::TIRETYPE;
    static constexpr std::array entries{std::pair{E::Common, std::string_view("Common")},
                                        std::pair{E::Classic, std::string_view("Classic")}};
};
