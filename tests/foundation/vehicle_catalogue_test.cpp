#include "foundation/vehicles/vehicle_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/links/unlock_offer_link.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "foundation/vehicles/vehicle_tables.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "tests/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

namespace Q = QuavGame::Ultilities;
using Q::ITEMUNLOCKTYPE;
using Q::VehicleKeys;
using ::testing::ElementsAre;

// Stands in for the flow singleton's announcement of a car for a distance unlock.
class OfferedCar : public engine::Behaviour, public Q::IUnlockOffer {
public:
    std::string label;
    void Awake() override { Q::UnlockOfferLink::Set(*this); }
    std::string PotentialUnlockVehicle() const override { return label; }
};

struct Car {
    std::string label;
    ITEMUNLOCKTYPE unlockType = ITEMUNLOCKTYPE::Money;
    float km = 0;
};

class VehicleCatalogueTest : public FoundationTest {
protected:
    // A catalogue of the given cars, each with the default items Red, Skin_None, Rim_Classic, Tire_Street.
    static Q::VehicleCatalogueData Catalogue(const std::vector<Car>& cars) {
        Q::VehicleCatalogueData data;
        data.vehicleData = std::make_shared<Q::SOVehicleData>();
        data.vehicleUnlockData = std::make_shared<Q::VehicleUnlockExcelDatas>();
        data.vehicleAdvanceUpgradeData = std::make_shared<Q::VehicleAdvanceUpgradeExcelDatas>();
        for (const Car& car : cars) {
            data.vehicleData->vehicleDatas.push_back(Q::VehicleData{car.label, Q::VEHICLETYPE::Sport, nullptr});
            auto row = std::make_shared<Q::VehicleUnlockInfo>();
            row->vehicleName = car.label;
            row->defaultColor = "Red";
            row->defaultSkin = "Skin_None";
            row->defaultRim = "Rim_Classic";
            row->defaultTire = "Tire_Street";
            row->unlockType = car.unlockType;
            row->km = car.km;
            data.vehicleUnlockData->Sheet1.push_back(row);
        }
        for (auto [type, name] : {std::pair{Q::UPGRADETYPE::Rim, "Rim_Classic"}, std::pair{Q::UPGRADETYPE::Rim, "Rim_Sport"},
                                  std::pair{Q::UPGRADETYPE::Tire, "Tire_Street"}}) {
            auto item = std::make_shared<Q::VehicleAdvanceUpgradeInfo>();
            item->upgradeType = type;
            item->upgradeName = name;
            data.vehicleAdvanceUpgradeData->Sheet1.push_back(item);
        }
        data.allColors = {{"Red", engine::Color::red()}, {"Blue", engine::Color::blue()}};
        data.allSkins = {{"Skin_None", nullptr}};
        return data;
    }
    static Q::DataManager* Build(const Q::VehicleCatalogueData& data) {
        engine::ConstructionScope scope;
        auto* catalogue = engine::GameObject::Create("VehicleData")->AddComponent<Q::DataManager>();
        data.ApplyTo(*catalogue);
        return catalogue;
    }
    static std::vector<std::string> Labels(const std::vector<std::shared_ptr<Q::VehicleUnlockInfo>>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row->vehicleName);
        return out;
    }
    static std::vector<std::string> PartKeys(const std::string& label) {
        return {VehicleKeys::Color(label), VehicleKeys::Skin(label), VehicleKeys::Rim(label), VehicleKeys::Tire(label),
                VehicleKeys::ItemUnlock(label, "Red"), VehicleKeys::ItemUnlock(label, "Skin_None"),
                VehicleKeys::ItemUnlock(label, "Rim_Classic"), VehicleKeys::ItemUnlock(label, "Tire_Street")};
    }
};

TEST_F(VehicleCatalogueTest, KeyFormatsAppendTheirSuffixDirectly) {
    EXPECT_EQ(VehicleKeys::Unlock("Falcon_Rally_Vehicle"), "Falcon_Rally_VehicleUnlock");
    EXPECT_EQ(VehicleKeys::ItemUnlock("Falcon_Rally_Vehicle", "Rim_Sport"), "Falcon_Rally_VehicleRim_SportUnlock");
    EXPECT_EQ(VehicleKeys::Color("Falcon_Rally_Vehicle"), "Falcon_Rally_VehicleColor");
    EXPECT_EQ(VehicleKeys::Tire("Falcon_Rally_Vehicle"), "Falcon_Rally_VehicleTire");
    EXPECT_EQ(VehicleKeys::WatchAds("Rim_Sport"), "Rim_SportWatchAds") << "shared by every car";
}

TEST_F(VehicleCatalogueTest, TheFirstRunUnlocksTheDefaultCarAndFitsEveryCarsDefaults) {
    const auto data = Catalogue({{"2018_Bmw_M5_Vehicle"}, {"Falcon_Rally_Vehicle"}, {"Nebula_GT_Vehicle"}});
    Build(data);

    EXPECT_EQ(engine::Prefs::GetString("2018_Bmw_M5_VehicleUnlock"), "true");
    EXPECT_FALSE(engine::Prefs::HasKey("Falcon_Rally_VehicleUnlock")) << "other cars start locked";
    for (const auto& car : data.vehicleData->vehicleDatas)
        for (const std::string& key : PartKeys(car.vehicleAddressLabel)) EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
    EXPECT_EQ(engine::Prefs::GetString("Nebula_GT_VehicleColor"), "Red");
    EXPECT_EQ(engine::Prefs::GetString("Nebula_GT_VehicleRim_ClassicUnlock"), "true");
    EXPECT_EQ(Q::GameDatas::FirstTimePlaying(), "true");
    EXPECT_FALSE(engine::Prefs::HasKey("TutorialFirstime"));
}

TEST_F(VehicleCatalogueTest, ALaterBuildKeepsStoredKeysAndFitsCarsAddedSince) {
    auto* first = Build(Catalogue({{"2018_Bmw_M5_Vehicle"}, {"Falcon_Rally_Vehicle"}}));
    engine::Prefs::SetString("Falcon_Rally_VehicleColor", "Blue");
    engine::Prefs::SetString("2018_Bmw_M5_VehicleRim", "Rim_Sport");
    engine::DestroyImmediate(&first->gameObject());

    Build(Catalogue({{"2018_Bmw_M5_Vehicle"}, {"Falcon_Rally_Vehicle"}, {"Comet_Sprint_Vehicle"}}));
    EXPECT_EQ(engine::Prefs::GetString("Falcon_Rally_VehicleColor"), "Blue");
    EXPECT_EQ(engine::Prefs::GetString("2018_Bmw_M5_VehicleRim"), "Rim_Sport");
    for (const std::string& key : PartKeys("Comet_Sprint_Vehicle")) EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
    EXPECT_EQ(engine::Prefs::GetString("Comet_Sprint_VehicleSkin"), "Skin_None");
    EXPECT_FALSE(engine::Prefs::HasKey("Comet_Sprint_VehicleUnlock"));
    EXPECT_EQ(Q::GameDatas::TutorialFirstime(), "true");
}

TEST_F(VehicleCatalogueTest, StaleNamesFallBackToTheDefaultsWithAWarning) {
    auto* catalogue = Build(Catalogue({{"2018_Bmw_M5_Vehicle"}, {"Falcon_Rally_Vehicle"}}));
    engine::Prefs::SetString("Falcon_Rally_VehicleColor", "Purple");
    engine::Prefs::SetString("Falcon_Rally_VehicleRim", "Tire_Street");
    Q::GameDatas::SetCurrentVehicle("Retired_Car_Vehicle");

    engine::LogCapture capture;
    EXPECT_EQ(catalogue->vehicleData->CurrentVehicleData().vehicleAddressLabel, "2018_Bmw_M5_Vehicle");
    EXPECT_EQ(catalogue->FittedColor("Falcon_Rally_Vehicle").colorName, "Red");
    EXPECT_EQ(catalogue->FittedRim("Falcon_Rally_Vehicle"), "Rim_Classic") << "a tire is no rim";
    EXPECT_EQ(catalogue->FittedTire("Falcon_Rally_Vehicle"), "Tire_Street");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Retired_Car_Vehicle"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Purple"));
    EXPECT_EQ(engine::Prefs::GetString("Falcon_Rally_VehicleColor"), "Purple") << "the stored value is kept";

    engine::Prefs::SetString("Falcon_Rally_VehicleColor", "Blue");
    EXPECT_EQ(catalogue->FittedColor("Falcon_Rally_Vehicle").colorName, "Blue");
    EXPECT_THROW(catalogue->FittedColor("Unknown_Vehicle"), std::out_of_range);
}

TEST_F(VehicleCatalogueTest, DistanceCarsAreSortedByKmKeepingTableOrderOnTies) {
    auto* catalogue = Build(Catalogue({{"2018_Bmw_M5_Vehicle", ITEMUNLOCKTYPE::None},
                                       {"A", ITEMUNLOCKTYPE::Km, 5},
                                       {"B", ITEMUNLOCKTYPE::KmAndAds, 2},
                                       {"X", ITEMUNLOCKTYPE::Money, 1},
                                       {"C", ITEMUNLOCKTYPE::Km, 2}}));
    EXPECT_THAT(Labels(catalogue->unSortedVehicleInfoKm), ElementsAre("A", "B", "C"));
    EXPECT_THAT(Labels(catalogue->sortedVehicleInfoKm), ElementsAre("B", "C", "A"));
}

TEST_F(VehicleCatalogueTest, TotalCarsUnlockCountsOnlyTheTextTrue) {
    auto* catalogue = Build(Catalogue({{"2018_Bmw_M5_Vehicle"}, {"A"}, {"B"}, {"C"}}));
    engine::Prefs::SetString("AUnlock", "True");
    engine::Prefs::SetString("BUnlock", "1");
    engine::Prefs::SetString("CUnlock", "true");
    EXPECT_EQ(catalogue->TotalCars(), 4);
    EXPECT_EQ(catalogue->TotalCarsUnlock(), 2);
}

TEST_F(VehicleCatalogueTest, TheHomeSceneShowsTheCarOfferedForADistanceUnlock) {
    auto* catalogue = Build(Catalogue({{"2018_Bmw_M5_Vehicle"}, {"Comet_Sprint_Vehicle"}, {"Titan_Roadster_Vehicle"}}));
    Q::GameDatas::SetCurrentVehicle("Titan_Roadster_Vehicle");
    auto* offer = engine::GameObject::Create("Flow")->AddComponent<OfferedCar>();
    offer->label = "Comet_Sprint_Vehicle";
    EXPECT_EQ(catalogue->vehicleData->CurrentVehicleData().vehicleAddressLabel, "Titan_Roadster_Vehicle");

    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Home"));
    EXPECT_EQ(catalogue->vehicleData->CurrentVehicleData().vehicleAddressLabel, "Comet_Sprint_Vehicle");
    offer->label.clear();
    EXPECT_EQ(catalogue->vehicleData->CurrentVehicleData().vehicleAddressLabel, "Titan_Roadster_Vehicle");
    offer->label = "Comet_Sprint_Vehicle";
    engine::DestroyImmediate(&offer->gameObject());
    EXPECT_EQ(catalogue->vehicleData->CurrentVehicleData().vehicleAddressLabel, "Titan_Roadster_Vehicle");
}

TEST_F(VehicleCatalogueTest, ASecondCatalogueOverTheSameTablesRebuildsTheLookUps) {
    const auto data = Catalogue({{"2018_Bmw_M5_Vehicle"}, {"Falcon_Rally_Vehicle"}});
    Build(data);
    auto* second = Build(data);
    EXPECT_EQ(second->vehicleData->vehicleDataDic.size(), 2u);
    EXPECT_EQ(second->vehicleUnlockData->vehicleUnlockDics.size(), 2u);
    EXPECT_EQ(second->allColorDics.size(), 2u);
}

TEST_F(VehicleCatalogueTest, DistanceTravelledUsesTheUnitConversion) {
    auto* catalogue = Build(Catalogue({{"2018_Bmw_M5_Vehicle"}}));
    Q::GameDatas::SetDistance(5321);
    EXPECT_FLOAT_EQ(catalogue->GetTotalDistanceTravelInKiloMetres(), 5.321f);
    catalogue->unitConversion = 2;
    EXPECT_FLOAT_EQ(catalogue->GetTotalDistanceTravelInMetres(), 2660.5f);
    catalogue->unitConversion = 0;
    EXPECT_FLOAT_EQ(catalogue->GetTotalDistanceTravelInMetres(), 5321) << "no division by zero";
}

TEST_F(VehicleCatalogueTest, TheContentCatalogueCoversEveryUnlockKind) {
    auto* catalogue = Build(Q::VehicleCatalogueData::Load(ContentData()));
    EXPECT_GE(catalogue->TotalCars(), 8);
    std::set<ITEMUNLOCKTYPE> kinds;
    for (const auto& row : catalogue->vehicleUnlockData->Sheet1) kinds.insert(row->unlockType);
    for (ITEMUNLOCKTYPE kind : {ITEMUNLOCKTYPE::Money, ITEMUNLOCKTYPE::Diamond, ITEMUNLOCKTYPE::Ads, ITEMUNLOCKTYPE::Km,
                                ITEMUNLOCKTYPE::KmAndAds, ITEMUNLOCKTYPE::MoneyAndDiamond, ITEMUNLOCKTYPE::MoneyAndAds})
        EXPECT_TRUE(kinds.contains(kind)) << Base::EnumName(kind);
    EXPECT_THAT(Labels(catalogue->sortedVehicleInfoKm),
                ElementsAre("Aurora_Cruiser_Vehicle", "Titan_Roadster_Vehicle", "Comet_Sprint_Vehicle"));
    EXPECT_EQ(catalogue->vehicleData->CurrentVehicleData().vehicleAddressLabel, "2018_Bmw_M5_Vehicle");
    EXPECT_FLOAT_EQ(catalogue->unitConversion, 1);
    for (const auto* levels : {&catalogue->jumpChallengeDatas, &catalogue->megaRampChallengeDatas,
                               &catalogue->huntingModeChallengeDatas, &catalogue->highwayModeChallengeDatas})
        EXPECT_FALSE(levels->empty());
    for (const auto& level : catalogue->huntingModeChallengeDatas) EXPECT_TRUE(level.sceneName.empty());
    for (const auto& car : catalogue->vehicleData->vehicleDatas) {
        EXPECT_NO_THROW(catalogue->FittedColor(car.vehicleAddressLabel));
        EXPECT_NO_THROW(catalogue->FittedSkin(car.vehicleAddressLabel));
    }
}

}  // namespace
}  // namespace foundation_test
