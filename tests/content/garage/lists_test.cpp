// The garage lists: the arrows follow the selection at both ends and ignore a move past them, an
// upgrade previewed and bought is fitted to the car on the spot, to the car driven in free roam and
// after a restart, and selecting an item closes the previous item's offers.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/vehicle/vehicle_upgrade.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "tests/content/garage/garage_world.h"
#include "ui/buttons/event_arrow_button.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/garage/title_item.h"
#include "ui/home/home_scene_data.h"

namespace content_test {
namespace {

using GarageLists = GarageWorld;

// Works the garage's car, colour, rim and tire lists by presses and arrows, then checks the arrow
// events, the offers, the look of the car and the stored keys. A selection previews a look on the
// car, and a purchase stores it under that car's key. LookOfCar reads the look in the garage and
// in free roam alike, and Colour gives the catalogue value to compare it with. The garage has to
// be open before customisation, and a Settle follows the steps that take time.
struct Arrows {
    std::vector<bool> left, right;
};

TEST_F(GarageLists, BothArrowsFollowEveryMoveAndAMovePastEitherEndIsIgnored) {
    Arrows seen;
    OpenGarage();
    Q::CanvasHome* home = Home();
    // Subscribing after the garage has opened keeps its opening events out of the record, so an
    // empty list below means that the ignored move raised nothing. The record is declared before
    // the subscriptions and so outlives them.
    engine::Subscription left = home->onShowLeftArrow.Scoped([&](bool show) { seen.left.push_back(show); });
    engine::Subscription right = home->onShowRightArrow.Scoped([&](bool show) { seen.right.push_back(show); });
    ASSERT_EQ(home->currentArrowIndex, 0) << "the default car is first";

    home->LeftArrow();  // already at the start
    EXPECT_EQ(home->currentArrowIndex, 0);
    EXPECT_TRUE(seen.left.empty());
    home->RightArrow();
    EXPECT_EQ(home->currentArrowIndex, 1);
    ASSERT_FALSE(seen.left.empty());
    ASSERT_FALSE(seen.right.empty());
    EXPECT_TRUE(seen.left.back()) << "each move sets both arrows";
    EXPECT_TRUE(seen.right.back());
    // Indices start at 0, so a list of nine items would end at 8. The loop after this finishes
    // only if the moves really reach that index.
    const int last = home->VehicleTotalItems() - 1;
    while (home->currentArrowIndex < last) home->RightArrow();
    EXPECT_FALSE(seen.right.back()) << "the right arrow hides at the end";
    EXPECT_TRUE(seen.left.back());
    // The number of events is kept because the index alone would not show a move that stays in
    // place yet still raises an event.
    const size_t moves = seen.right.size();
    home->RightArrow();
    EXPECT_EQ(home->currentArrowIndex, last);
    EXPECT_EQ(seen.right.size(), moves) << "a move past the end does nothing";
    Settle(1);
    EXPECT_EQ(GarageCar(), "Raven_Drift_Vehicle") << "the last car on the spot";
}

// The colour of the spawned car's body and the names of its rim and tire materials.
struct Look {
    engine::Color colour;
    std::string rim, tire;
};

// The car is looked up on each call, so the same helper serves before and after a change of scene.
// With no car the Look is empty, and a renderer without a material gives an empty name, so either
// shows as a failed comparison.
Look LookOfCar() {
    Q::VehicleUpgrade* look = Q::DataManager::Instance()->currentVehicleUpgrade.get();
    if (!look) return {};
    auto name = [](const engine::Renderer* r) { return r && r->sharedMaterial() ? r->sharedMaterial()->name() : ""; };
    return {look->bodyMats[0]->sharedMaterial()->color(),
            name(look->rimMeshs[0]->GetComponent<engine::Renderer>()), name(look->tireMats[0].get())};
}

engine::Color Colour(const std::string& name) { return Q::DataManager::Instance()->allColorDics.at(name).color; }

TEST_F(GarageLists, ABoughtLookIsFittedInTheGarageInFreeRoamAndAfterARestart) {
    Flow()->SetMoney(10000);
    OpenGarage();
    OpenCustomise();
    ASSERT_TRUE(Shown("ColorCustomize"));
    SelectUpgrade(Q::UPGRADETYPE::Color, "Black");  // money or ads
    EXPECT_EQ(LookOfCar().colour, Colour("Black")) << "previewed";
    ASSERT_TRUE(Shown("BuyVehicleWithMoney"));
    Root()->BuyItemWithMoney();
    // Black costs 1500: 10000 - 1500 = 8500.
    EXPECT_EQ(Q::GameDatas::Money(), 8500);
    Settle(0.6f);
    EXPECT_TRUE(Home()->IsCanvas()) << "a colour is not presented behind a faded canvas";
    EXPECT_EQ(engine::Prefs::GetString("2018_Bmw_M5_VehicleColor"), "Black");

    // The rims: the tab opens its list; the next rim is previewed, then bought.
    auto* rims = Home()->titleItems[2].get();
    ASSERT_EQ(rims->upgradeType, Q::UPGRADETYPE::Rim);
    rims->OnPressed();
    Settle(0.5f);
    ASSERT_TRUE(Shown("RimCustomize"));
    EXPECT_FALSE(Shown("ColorCustomize"));
    Home()->RightArrow();  // Rim_Classic, the car's own, to Rim_Sport
    Settle(0.5f);
    EXPECT_EQ(LookOfCar().rim, "Rim_Sport");
    Root()->BuyItemWithMoney();
    Settle(0.6f);
    // This is read 0.6 s after the purchase, the same delay as for the colour above, so the two
    // kinds of item can be compared. The canvas is expected back 2.5 s later.
    EXPECT_FALSE(Home()->IsCanvas()) << "a rim is presented by its timeline";
    Settle(2.5f);
    EXPECT_TRUE(Home()->IsCanvas());
    EXPECT_EQ(engine::Prefs::GetString("2018_Bmw_M5_VehicleRim"), "Rim_Sport");

    // A locked tire previewed and left: the saved tire comes back when the list closes.
    Home()->titleItems[3]->OnPressed();
    Settle(0.5f);
    Home()->RightArrow();
    Settle(0.5f);
    EXPECT_EQ(LookOfCar().tire, "Tire_Offroad");
    // This first step back leaves customisation for the garage; the next one leaves the garage for
    // the main screen, where the drive starts.
    Q::HomeCommands::BackToMain();
    Settle(1);
    EXPECT_EQ(LookOfCar().tire, "Tire_Street");

    Q::HomeCommands::BackToMain();
    Settle(1);
    ASSERT_TRUE(DriveOff());
    Settle(0.5f);
    // The driven car has to show what was bought, the colour and the rim, and the street tire,
    // because the offroad one was only previewed.
    const Look driven = LookOfCar();
    EXPECT_EQ(driven.colour, Colour("Black"));
    EXPECT_EQ(driven.rim, "Rim_Sport");
    EXPECT_EQ(driven.tire, "Tire_Street");
    ASSERT_TRUE(BackHome());
    Settle(0.5f);
    EXPECT_EQ(LookOfCar().rim, "Rim_Sport") << "and back in the garage";
}

TEST_F(GarageLists, SelectingAnItemClosesThePreviousItemsOffers) {
    OpenGarage();
    OpenCustomise();
    SelectUpgrade(Q::UPGRADETYPE::Color, "Black");
    ASSERT_TRUE(Shown("BuyVehicleWithAds"));
    SelectUpgrade(Q::UPGRADETYPE::Color, "Red");  // the car's own colour
    EXPECT_FALSE(Shown("BuyVehicleWithAds"));
    EXPECT_FALSE(Shown("BuyVehicleWithMoney"));
    EXPECT_TRUE(Shown("DriveNowGarage"));
}

TEST_F(GarageLists, LockIconsShowWhatTheCarOnTheSpotHasNotUnlocked) {
    OpenGarage();
    OpenCustomise();
    auto lock = [](const std::string& colour) { return Item(Q::UPGRADETYPE::Color, colour)->imageLock->gameObject().activeSelf(); };
    EXPECT_FALSE(lock("Red"));
    EXPECT_TRUE(lock("Blue"));
    // Another car's customisation: its own colour is unlocked, the first car's is not.
    Q::HomeCommands::BackToMain();
    Settle(1);
    // Writing the key directly makes the car owned without a purchase. It is done before the car
    // is selected, so that the press already finds it unlocked.
    engine::Prefs::SetString("Falcon_Rally_VehicleUnlock", "true");
    SelectCar("Falcon_Rally_Vehicle");
    OpenCustomise();
    // The answers swap against the first car: there Red was open and Blue locked, here Blue is the
    // car's own colour and Red is locked.
    EXPECT_TRUE(lock("Red"));
    EXPECT_FALSE(lock("Blue"));
}

TEST_F(GarageLists, CustomisationWaitsForTheNewCarOnTheSpotAndUsesItsKeys) {
    engine::Prefs::SetString("Falcon_Rally_VehicleUnlock", "true");
    OpenGarage();
    // The press is made without the wait that SelectCar adds, so that customisation is asked for
    // while the new car is still on its way.
    Item(Q::UPGRADETYPE::Vehicle, "Falcon_Rally_Vehicle")->OnPressed();
    Home()->ShowAdvanceGUI(true, true, false);  // before the car has come
    EXPECT_FALSE(Shown("ColorCustomize"));
    Settle(0.5f);
    ASSERT_EQ(GarageCar(), "Falcon_Rally_Vehicle");
    ASSERT_TRUE(Shown("ColorCustomize"));
    ASSERT_TRUE(Home()->lastItem);
    EXPECT_EQ(Home()->lastItem->ItemName(), "Blue") << "the new car's own colour, not the old car's";
    SelectUpgrade(Q::UPGRADETYPE::Color, "Red");  // locked for this car
    // Previewing a locked colour stores nothing: the new car's key keeps Blue, and the first car's
    // key keeps Red, so the press did not write under the old car either.
    EXPECT_EQ(engine::Prefs::GetString("Falcon_Rally_VehicleColor"), "Blue");
    EXPECT_EQ(engine::Prefs::GetString("2018_Bmw_M5_VehicleColor"), "Red");
}

TEST_F(GarageLists, TheArrowsAreSetForTheOpenListWhenTheyComeOnAndNothingHappensWithoutTheCanvas) {
    OpenGarage();
    // One step off the first car leaves a neighbour on both sides, so both arrows are expected to
    // show.
    Home()->RightArrow();
    Settle(1);
    std::vector<bool> left, right;
    engine::Subscription l = Home()->onShowLeftArrow.Scoped([&](bool show) { left.push_back(show); });
    engine::Subscription r = Home()->onShowRightArrow.Scoped([&](bool show) { right.push_back(show); });
    engine::GameObject* holder = engine::GameObject::Create("Arrows");
    // The holder is inactive while the component is added, so the arrows come on at the later
    // SetActive. Comparing with one-element lists also checks that each event is raised exactly
    // once.
    holder->SetActive(false);
    holder->AddComponent<Q::EventArrowButton>();
    holder->SetActive(true);
    EXPECT_EQ(left, std::vector<bool>{true});
    EXPECT_EQ(right, std::vector<bool>{true});

    Q::HomeCommands::ToGameFromGarage();
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Dock" && Q::GameHud(); }, 10));
    holder = engine::GameObject::Create("Arrows");
    // No expectation follows: the step passes if the component can be added and its frames run to
    // the end.
    holder->AddComponent<Q::EventArrowButton>();  // no home canvas: nothing to set
    Settle(0.1f);
}

TEST_F(GarageLists, TheFirstGarageVisitAsksForARatingAndLaterOnesDoNot) {
    // The fixture's SetUp marks the game as rated, so the flag is turned back for this visit to
    // count as the first.
    Q::GameDatas::SetRated("false");
    auto rate = [] {
        engine::Transform* panel = Root()->canvasMultiScene->transform().Find("SafeArea/RatePanel");
        return panel && panel->gameObject().activeSelf();
    };
    Q::HomeCommands::ToGarageHome(true);
    Settle(0.4f);
    EXPECT_FALSE(rate());
    // The panel comes with a delay: it is still away at 0.4 s and up by 0.4 + 0.6 = 1 s. The flag
    // then reads true although nothing was pressed on the panel.
    Settle(0.6f);
    EXPECT_TRUE(rate());
    EXPECT_EQ(Q::GameDatas::Rated(), "true");
    // The panel is closed by hand, so that the last check can only find it active if the second
    // visit opened it again.
    Root()->canvasMultiScene->ShowRatePanel(false);
    Q::HomeCommands::BackToMain();
    Settle(1);
    OpenGarage();
    EXPECT_FALSE(rate());
}

}  // namespace
}  // namespace content_test
