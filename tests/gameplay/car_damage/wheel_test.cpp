// Wheel health: a hit takes health off the wheel; below 30 the wheel is torn off the car (stored at
// once, counted on the widget, five points off the car); a wheel lost earlier takes no more hits; the
// package's repair puts every wheel back and clears what was stored.
#include <gtest/gtest.h>

#include "gameplay/flow/level_manager.h"
#include "platform/vehicle/car_damage.h"
#include "tests/gameplay/car_damage/damage_world.h"

namespace gameplay_test {
namespace {

class WheelTest : public DamageTest {
protected:
    WheelTest() {
        events = Flow()->onFrontLeftWheelDamage.Scoped([this](float health) { raised.push_back(health); });
    }
    engine::Subscription events;
    std::vector<float> raised;
};

TEST_F(WheelTest, AHitTakesHealthOffTheWheelAndBelowThirtyTearsItOff) {
    engine::Prefs::SetInt(Key("FrontLeftHeath"), 50);
    Q::DamageIndicator* widget = Widget();
    Q::VehicleDamage* car = Started(PlayerDamageCar());
    auto* wheel = WheelOf(*car, "WheelFL")->GetComponent<Q::WheelDamage>();
    wheel->ApplyDamage(10.9f);
    EXPECT_EQ(wheel->Healh(), 40);
    EXPECT_TRUE(WheelOf(*car, "WheelFL")->gameObject().activeSelf());
    wheel->ApplyDamage(10);  // 30 is not below 30
    wheel->ApplyDamage(1);
    EXPECT_EQ(wheel->Healh(), 0);
    EXPECT_TRUE(wheel->hasDetach);
    EXPECT_FALSE(WheelOf(*car, "WheelFL")->gameObject().activeSelf());
    EXPECT_EQ(raised, (std::vector<float>{40, 30, 0}));
    EXPECT_EQ(Q::DamageIndicator::Health(), 95);
    EXPECT_EQ(widget->numberOfWheelDestroy, 1);
    EXPECT_EQ(ui->Count("ShowWarnineOneTire true"), 1);
    // Stored as it happens, not only when the car is saved later.
    EXPECT_EQ(engine::Prefs::GetString(Key("WheelFLDamage")), "true");
    ASSERT_EQ(Q::LevelManager::Instance()->wheelsDetached.size(), 1u) << "its loose copy is kept for the car";

    wheel->ApplyDamage(50);
    EXPECT_EQ(raised.size(), 3u) << "a lost wheel takes no more hits";
    EXPECT_EQ(Q::DamageIndicator::Health(), 95);
}

TEST_F(WheelTest, AWheelLostInAnEarlierRunIgnoresHits) {
    engine::Prefs::SetInt(Key("FrontLeftHeath"), 0);
    Q::VehicleDamage* car = Started(PlayerDamageCar());
    auto* wheel = WheelOf(*car, "WheelFL")->GetComponent<Q::WheelDamage>();
    EXPECT_TRUE(wheel->hasDetach);
    wheel->ApplyDamage(10);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Q::DamageIndicator::Health(), 100);
}

TEST_F(WheelTest, TheRepairPutsTheWheelBackAndClearsItsKeys) {
    engine::Prefs::SetInt(Key("FrontLeftHeath"), 35);
    Q::VehicleDamage* car = Started(PlayerDamageCar());
    auto* wheel = WheelOf(*car, "WheelFL")->GetComponent<Q::WheelDamage>();
    wheel->ApplyDamage(10);
    ASSERT_FALSE(wheel->gameObject().activeSelf());
    const engine::Ref<engine::GameObject> copy = Q::LevelManager::Instance()->wheelsDetached.at(0);
    car->GetComponent<engine::vehicle::CarDamage>()->RepairWHeel();
    Steps(1);
    EXPECT_TRUE(wheel->gameObject().activeSelf());
    EXPECT_FALSE(wheel->hasDetach);
    EXPECT_EQ(wheel->Healh(), 100);
    EXPECT_EQ(engine::Prefs::GetString(Key("WheelFLDamage")), "false");
    EXPECT_TRUE(Q::LevelManager::Instance()->wheelsDetached.empty());
    EXPECT_FALSE(copy) << "the loose copy is gone";
}

TEST_F(WheelTest, TheLooseCopiesGoWhenTheCarsDamageIsSwitchedOff) {
    engine::Prefs::SetInt(Key("FrontLeftHeath"), 35);
    Q::VehicleDamage* car = Started(PlayerDamageCar());
    WheelOf(*car, "WheelFL")->GetComponent<Q::WheelDamage>()->ApplyDamage(10);
    const engine::Ref<engine::GameObject> copy = Q::LevelManager::Instance()->wheelsDetached.at(0);
    car->SetEnabled(false);
    Steps(1);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(Q::LevelManager::Instance()->wheelsDetached.empty());
}

}  // namespace
}  // namespace gameplay_test
