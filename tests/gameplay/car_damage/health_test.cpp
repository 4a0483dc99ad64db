// The car's health: losses by force, the floor at 0, the half-second lock, the fire below 30, the
// highway level's own health, and the stored value's range and owner.
#include <gtest/gtest.h>

#include "gameplay/flow/game_mode_base.h"
#include "tests/gameplay/car_damage/damage_world.h"

namespace gameplay_test {
namespace {

using HealthTest = DamageTest;

// A fractional loss is cut to whole points: 10.9 takes 10 from 100 and leaves 90. With the
// multiplier at 2, a force of 36 costs 72 and leaves 28, low enough for the fire. A loss larger
// than what is left stops at 0 and still lights it, but a car already at 0 loses nothing and stays
// unlit.
TEST_F(HealthTest, ALossIsTheForceTimesTheMultiplierFlooredAtZeroAndLightsTheFireBelowThirty) {
    struct Case {
        int health;
        float multiply, force;
        int after;
        bool fire;
    };
    for (const Case& c : {Case{100, 1, 10.9f, 90, false}, Case{100, 2, 36, 28, true}, Case{10, 1, 25, 0, true},
                          Case{0, 1, 5, 0, false}}) {
        Q::DamageIndicator::SetHealth(c.health);
        Q::VehicleDamage* car = Started(Car());
        car->forceMultiply = c.multiply;
        car->ApplyDamage(c.force);
        EXPECT_EQ(Q::DamageIndicator::Health(), c.after) << c.health << " hit for " << c.force;
        EXPECT_EQ(Burning(*car), c.fire) << c.health << " hit for " << c.force;
        // Only two steps, 0.04 s, pass between the hits of two cases, so a new car must not
        // inherit the half-second lock or the fire of the last one.
        engine::Destroy(&car->gameObject());
        Steps(1);
    }
}

// Steps add up from the first hit: 20 make 0.4 s, still locked, and 26 make 0.52 s. The last hit
// counts, so a refused hit does not start the half second again.
TEST_F(HealthTest, AfterALossTheHealthIsLockedForHalfASecondOfGameTime) {
    Q::VehicleDamage* car = Started(Car());
    car->ApplyDamage(10);
    car->ApplyDamage(10);
    EXPECT_EQ(Q::DamageIndicator::Health(), 90);
    Steps(20);
    car->ApplyDamage(10);
    EXPECT_EQ(Q::DamageIndicator::Health(), 90) << "0.4 s later";
    Steps(6);
    car->ApplyDamage(10);
    EXPECT_EQ(Q::DamageIndicator::Health(), 80);
}

// The level loses twice the force: 10 takes it from 100 to 80, and the HUD gets the fraction 0.8.
TEST_F(HealthTest, InAHighwayLevelAHitAlsoLowersTheLevelsHealthUnlessItWouldGoBelowZero) {
    auto* level = engine::GameObject::Create("Level")->AddComponent<Q::GameModeBase>();
    Flow()->gameModeBase = level;
    Flow()->gameMode = Q::GAMEMODE::Highway;
    Q::VehicleDamage* car = Started(Car());
    car->ApplyDamage(10);
    EXPECT_FLOAT_EQ(level->gameModeHeath, 80);
    ASSERT_EQ(ui->highway.size(), 1u);
    EXPECT_FLOAT_EQ(ui->highway[0], 0.8f);
    level->gameModeHeath = 5;
    // 0.6 s, past the car's own lock, so only the level can refuse the next hit.
    Steps(30);
    car->ApplyDamage(3);  // worth 6 to the level
    EXPECT_FLOAT_EQ(level->gameModeHeath, 5);
    EXPECT_EQ(Q::DamageIndicator::Health(), 87) << "the car's own health still drops";
    EXPECT_EQ(ui->highway.size(), 1u);
}

TEST_F(HealthTest, TheStoredHealthIsKeptWithinZeroAndAHundredAndOnlyForAnOwnedCar) {
    Q::DamageIndicator::SetHealth(-3);
    EXPECT_EQ(engine::Prefs::GetInt(Key("Heath"), -1), 0);
    Q::DamageIndicator::SetHealth(140);
    EXPECT_EQ(engine::Prefs::GetInt(Key("Heath"), -1), 100);
    engine::Prefs::SetInt(Key("Heath"), -3);  // written by an older game
    EXPECT_EQ(Q::DamageIndicator::Health(), 0);
    // With no stored value the car counts as undamaged. Deleting the key here also lets the last
    // check show that a car not owned writes nothing.
    engine::Prefs::DeleteKey(Key("Heath"));
    EXPECT_EQ(Q::DamageIndicator::Health(), 100);
    Own(false);
    Q::DamageIndicator::SetHealth(40);
    EXPECT_FALSE(engine::Prefs::HasKey(Key("Heath")));
}

}  // namespace
}  // namespace gameplay_test
