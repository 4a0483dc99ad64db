// Unlocking by rewarded ads: only a watched ad counts, the count shows as watched of needed, the
// last one needed unlocks, and the reward goes to the item it was asked for even when the player
// selected another meanwhile. A purchase whose write fails leaves the balance and the unlock as they were.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "foundation/vehicles/vehicle_keys.h"
#include "tests/content/garage/garage_world.h"
#include "ui/home/home_scene_data.h"

namespace content_test {
namespace {

using Base::Ads::AdEvent;
using RewardedUnlock = GarageWorld;

// Drives the garage's unlock paths through its root canvas and answers the queued ad requests by
// hand, so each test decides when and how an ad ends. The results are read back from the
// preferences, where a vehicle's key plus "Unlock" holds "true" once it is unlocked and its key
// plus "WatchAds" holds the count. The last test puts in a store that throws on one chosen key, so
// it has to load the data and spawn the vehicles again first.
TEST_F(RewardedUnlock, OnlyWatchedAdsCountAndTheLastOneNeededUnlocks) {
    OpenGarage();
    SelectCar("Thunder_Hauler_Vehicle");  // three ads
    ASSERT_TRUE(Shown("BuyVehicleWithAds"));
    EXPECT_EQ(Home()->adsCountTextBuyVehicle->text(), "0/3");
    const char* key = "Thunder_Hauler_VehicleUnlock";
    // Two successes among four answers: the count goes 1, 1, 1, 2, since the close and the failed
    // show add nothing.
    for (AdEvent answer : {AdEvent::ShowSuccess, AdEvent::Close, AdEvent::ShowFailed, AdEvent::ShowSuccess}) {
        Root()->BuyItemWithAds();
        // One waiting request on each pass means the answered ones have left the queue, and it
        // keeps the index below in range.
        ASSERT_EQ(ads->requests.size(), 1u);
        EXPECT_EQ(ads->requests[0].placement, "ad_videoreward_getnitro");
        ads->Answer(answer);
    }
    EXPECT_EQ(Home()->adsCountTextBuyVehicle->text(), "2/3");
    EXPECT_EQ(engine::Prefs::GetString(key), "");
    Root()->BuyItemWithAds();
    ads->Answer(AdEvent::ShowSuccess);
    EXPECT_EQ(engine::Prefs::GetString(key), "true");
    EXPECT_EQ(engine::Prefs::GetInt("Thunder_Hauler_VehicleWatchAds"), 3);
    Settle(4);
    EXPECT_FALSE(Shown("BuyVehicleWithAds"));
    EXPECT_TRUE(Shown("Customize"));
}

TEST_F(RewardedUnlock, TheRewardGoesToTheItemItWasAskedForEvenAfterAnotherIsSelected) {
    Flow()->SetMoney(100);
    OpenGarage();
    SelectCar("Raven_Drift_Vehicle");  // money or two ads
    // Both requests are queued before either is answered, so both rewards arrive while the other
    // vehicle is selected.
    Root()->BuyItemWithAds();
    Root()->BuyItemWithAds();
    SelectCar("Nebula_GT_Vehicle");  // while the ads play
    ads->Answer(AdEvent::ShowSuccess);
    ads->Answer(AdEvent::ShowSuccess);
    EXPECT_EQ(engine::Prefs::GetString("Raven_Drift_VehicleUnlock"), "true");
    EXPECT_EQ(engine::Prefs::GetString("Nebula_GT_VehicleUnlock"), "");
    EXPECT_EQ(engine::Prefs::GetInt("Nebula_GT_VehicleWatchAds"), 0);
    EXPECT_EQ(Q::GameDatas::Money(), 100);
}

TEST_F(RewardedUnlock, AnAdAnsweredAfterTheCanvasIsGoneChangesNothing) {
    OpenGarage();
    SelectCar("Thunder_Hauler_Vehicle");
    Root()->BuyItemWithAds();
    Q::HomeCommands::ToGameFromGarage();
    // The answer must come after the home canvas is gone, so the wait lasts until the next scene
    // and its HUD are there.
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Dock" && Q::GameHud(); }, 10));
    ASSERT_FALSE(Home());
    ads->Answer(AdEvent::ShowSuccess);
    EXPECT_EQ(engine::Prefs::GetInt("Thunder_Hauler_VehicleWatchAds"), 0);
}

// The store with one key whose write fails.
class FailingStore : public engine::PrefsBackend {
public:
    std::map<std::string, engine::PrefValue, std::less<>> values;
    std::string failing;

    const engine::PrefValue* Find(std::string_view key) const override {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    void Set(std::string_view key, engine::PrefValue value) override {
        // Thrown before the map is touched, so the old value stays.
        if (key == failing) throw std::runtime_error("disk full");
        values[std::string(key)] = std::move(value);
    }
    void Delete(std::string_view key) override {
        if (auto it = values.find(key); it != values.end()) values.erase(it);
    }
    void DeleteAll() override { values.clear(); }
    void Save() override {}
};

TEST_F(RewardedUnlock, APurchaseWhoseWriteFailsLeavesTheBalanceAndTheUnlockAsTheyWere) {
    // The purchase writes the balance and the unlock flag; failing each in turn covers a failure
    // on either side of the other write.
    for (const char* failing : {"Money", "Falcon_Rally_VehicleUnlock"}) {
        SCOPED_TRACE(failing);
        auto store = std::make_unique<FailingStore>();
        // The preferences take the store over, so this pointer is kept to switch the failure on
        // only around the purchase.
        FailingStore* live = store.get();
        engine::Prefs::UseBackend(std::move(store));
        Q::DataManager::Instance()->InitData();
        Flow()->SetMoney(20000);
        Q::HomeScene()->VehicleSpawner();
        OpenGarage();
        SelectCar("Falcon_Rally_Vehicle");
        live->failing = failing;
        Root()->BuyItemWithMoney();
        live->failing.clear();
        EXPECT_EQ(Q::GameDatas::Money(), 20000);
        EXPECT_EQ(engine::Prefs::GetString("Falcon_Rally_VehicleUnlock"), "");
        EXPECT_TRUE(Shown("BuyVehicleWithMoney")) << "the offer stays";
        Q::HomeCommands::BackToMain();
        Settle();
    }
}

}  // namespace
}  // namespace content_test
