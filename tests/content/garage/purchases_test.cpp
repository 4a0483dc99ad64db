// Buying a car of the garage by each of its unlock types, from its offer to its unlock, with the
// stored keys and balances; a purchase short of the price changes nothing, and an unlocked car is
// not sold again.
#include <gtest/gtest.h>

#include "foundation/vehicles/vehicle_keys.h"
#include "platform/core/log.h"
#include "tests/content/garage/garage_world.h"
#include "ui/home/home_scene_data.h"

namespace content_test {
namespace {

using Purchases = GarageWorld;

// Runs a table of purchases through one loop, each row giving the car, the starting balances, the
// offer expected, the way to pay and the state expected afterwards. Pay selects the purchase call,
// so a car with two prices can be bought either way. Keys, balances and the current car are stored
// and would carry over, so each row resets them before the garage opens. The two tests after it
// cover a repeated purchase and the texts on the screen.
enum class Pay { Money, Diamond, Distance };

struct Case {
    const char* car;
    int money, diamond, metres;
    const char* offer;  // the offer shown for it, before the purchase
    Pay pay;
    int moneyAfter, diamondAfter;
    bool unlocked;
};

TEST_F(Purchases, EachUnlockTypeFromOfferToUnlockWithItsBalances) {
    // Two cars are tried on both sides of their price: 15000 money buys and leaves 0 while 14999
    // buys nothing, and 50 diamonds buy where 49 do not. The Viper sells for 20 diamonds or 30000
    // money, and only the balance chosen may fall.
    const Case cases[] = {
        {"Falcon_Rally_Vehicle", 15000, 3, 0, "BuyVehicleWithMoney", Pay::Money, 0, 3, true},
        {"Falcon_Rally_Vehicle", 14999, 3, 0, "BuyVehicleWithMoney", Pay::Money, 14999, 3, false},
        {"Nebula_GT_Vehicle", 100, 50, 0, "BuyVehicleWithDiamond", Pay::Diamond, 100, 0, true},
        {"Nebula_GT_Vehicle", 100, 49, 0, "BuyVehicleWithDiamond", Pay::Diamond, 100, 49, false},
        {"Viper_Storm_Vehicle", 100, 20, 0, "BuyVehicleWithDiamond", Pay::Diamond, 100, 0, true},
        {"Viper_Storm_Vehicle", 30000, 5, 0, "BuyVehicleWithMoney", Pay::Money, 0, 5, true},
        {"Raven_Drift_Vehicle", 25000, 0, 0, "BuyVehicleWithMoney", Pay::Money, 5000, 0, true},
        {"Comet_Sprint_Vehicle", 7, 7, 5000, "UnlockVehicle", Pay::Distance, 7, 7, true},
        {"Aurora_Cruiser_Vehicle", 7, 7, 2000, "UnlockVehicle", Pay::Distance, 7, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.car) + " with " + std::to_string(c.money) + " money, " +
                     std::to_string(c.diamond) + " diamonds, " + std::to_string(c.metres) + " m");
        // Some cars appear in several rows, so the key written by an earlier unlock has to go or
        // the car would already be owned.
        engine::Prefs::DeleteKey(Q::VehicleKeys::Unlock(c.car));
        // An unlock makes the bought car the current one, and the refused rows expect to find this
        // default still in place.
        Q::GameDatas::SetCurrentVehicle("2018_Bmw_M5_Vehicle");
        Flow()->SetMoney(c.money);
        Flow()->SetDiamond(c.diamond);
        Flow()->SetDistanceTravel(c.metres);
        Q::HomeScene()->VehicleSpawner();  // the default car back on the spot
        OpenGarage();
        SelectCar(c.car);
        ASSERT_EQ(GarageCar(), c.car) << "a locked car is previewed on the spot";
        EXPECT_TRUE(Shown(c.offer));

        // The capture starts just before the purchase, so a refusal found in it belongs to this
        // row.
        engine::LogCapture log;
        switch (c.pay) {
            case Pay::Money: Root()->BuyItemWithMoney(); break;
            case Pay::Diamond: Root()->BuyItemWithDiamond(); break;
            case Pay::Distance: Root()->VehhicleUnlock(); break;
        }
        Settle(4);
        EXPECT_EQ(Q::GameDatas::Money(), c.moneyAfter);
        EXPECT_EQ(Q::GameDatas::Diamond(), c.diamondAfter);
        // A refused purchase leaves the key deleted above unwritten, so it reads as empty, not as
        // "false".
        EXPECT_EQ(engine::Prefs::GetString(Q::VehicleKeys::Unlock(c.car)), c.unlocked ? "true" : "");
        EXPECT_EQ(Q::GameDatas::CurrentVehicle(), c.unlocked ? c.car : "2018_Bmw_M5_Vehicle");
        if (c.unlocked) {
            EXPECT_FALSE(Shown(c.offer)) << "the offer closes with the unlock";
            EXPECT_TRUE(Shown("Customize")) << "the unlocked car can be customised once its presentation is over";
            EXPECT_TRUE(Home()->IsCanvas()) << "the canvas is back after the presentation";
        } else {
            EXPECT_TRUE(Shown(c.offer)) << "the offer stays";
            EXPECT_TRUE(log.Contains(c.pay == Pay::Money ? "Not Enough Money" : "Not Enough Diamond"));
        }
        Q::HomeCommands::BackToMain();
        Settle();
    }
}

TEST_F(Purchases, AnUnlockedCarIsNotSoldAgain) {
    Flow()->SetMoney(40000);
    OpenGarage();
    SelectCar("Falcon_Rally_Vehicle");
    Root()->BuyItemWithMoney();
    Settle(4);
    ASSERT_EQ(Q::GameDatas::Money(), 25000);
    // The bought car is still selected, so both calls ask for it again: the balance must stay at
    // 40000 - 15000 = 25000 and no video may be requested.
    Root()->BuyItemWithMoney();
    Root()->BuyItemWithAds();
    Settle(1);
    EXPECT_EQ(Q::GameDatas::Money(), 25000);
    EXPECT_TRUE(ads->requests.empty());
}

TEST_F(Purchases, TheMoneyTextFollowsThePurchase) {
    Flow()->SetMoney(16000);
    OpenGarage();
    SelectCar("Falcon_Rally_Vehicle");
    Root()->BuyItemWithMoney();
    // No frame runs after the purchase, so the texts must change within the call: 16000 - 15000 =
    // 1000.
    EXPECT_EQ(Home()->moneyText->text(), "1000");
    EXPECT_EQ(Home()->totalCarUnlockButtonGarageText->text(), "2/9");
}

}  // namespace
}  // namespace content_test
