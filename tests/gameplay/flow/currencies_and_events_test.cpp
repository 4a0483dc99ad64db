// The currencies as views over the stored settings with their change events, and the damage events.
#include <gtest/gtest.h>

#include "foundation/settings/game_datas.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

using CurrenciesTest = GameplayTest;

// Checks each setter from two sides: the value must arrive under its own key in GameDatas, and the
// counters must show that its own event fired. The four amounts differ (1500, 7, 4200, 3), so a
// setter wired to a neighbour's key would show up at once.
TEST_F(CurrenciesTest, EachCurrencyReadsAndWritesItsStoredKeyAndAnnouncesTheChange) {
    Q::GameManager* flow = Flow();
    int money = 0, diamonds = 0, distance = 0, nitro = 0;
    flow->OnMoneyChanged += [&] { ++money; };
    flow->OnDiamondChanged += [&] { ++diamonds; };
    flow->OnDistanceChanged += [&] { ++distance; };
    flow->OnNitroChanged += [&] { ++nitro; };

    flow->SetMoney(1500);
    flow->SetMoney(1500);  // the same value still announces
    flow->SetDiamond(7);
    flow->SetDistanceTravel(4200);
    flow->SetNitro(3);
    EXPECT_EQ(Q::GameDatas::Money(), 1500);
    EXPECT_EQ(Q::GameDatas::Diamond(), 7);
    EXPECT_EQ(Q::GameDatas::Distance(), 4200);
    EXPECT_EQ(Q::GameDatas::Nitro(), 3);
    // Two, because SetMoney ran twice with 1500; the other counters stand at one, so no setter
    // raised another currency's event along with its own.
    EXPECT_EQ(money, 2);
    EXPECT_EQ(diamonds, 1);
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(nitro, 1);

    Q::GameDatas::SetMoney(99);  // a view: writes elsewhere show at once
    EXPECT_EQ(flow->Money(), 99);
}

TEST_F(CurrenciesTest, DamageTriggersReachTheirSubscribersOnlyAndAreHarmlessWithoutAny) {
    Q::GameManager* flow = Flow();
    flow->TriggerFrontBumperDamage(true);  // no subscriber: nothing happens
    std::vector<bool> bumper;
    std::vector<float> wheel;
    flow->onFrontBumperDamage += [&](bool isBreak) { bumper.push_back(isBreak); };
    flow->onRearRightWheelDamage += [&](float heath) { wheel.push_back(heath); };
    // The handlers joined after the first trigger, so the expected {false, true} also shows that
    // an event raised without subscribers is not kept and replayed later.
    flow->TriggerFrontBumperDamage(false);
    flow->TriggerFrontBumperDamage(true);
    // Neither this event nor the rear left wheel's has a subscriber here. If either were wired to
    // its neighbour, an extra true or a 10 would turn up in the vectors.
    flow->TriggerRearBumperDamage(true);
    flow->TriggerRearRightWheelDamage(35);
    flow->TriggerRearLeftWheelrDamage(10);
    EXPECT_EQ(bumper, (std::vector<bool>{false, true}));
    EXPECT_EQ(wheel, (std::vector<float>{35}));
}

TEST_F(CurrenciesTest, ChallengeZonesAreSwitchedByTheModeSwitch) {
    Q::GameManager* flow = Flow();
    std::vector<bool> switches;
    flow->onEnableChallenge += [&](bool on) { switches.push_back(on); };
    flow->SwitchGameMode(Q::GAMEMODE::Hunting);
    flow->SwitchGameMode(Q::GAMEMODE::JumpChalenge);
    flow->SwitchGameMode(Q::GAMEMODE::FreeRoam);
    // Three switches, two announcements: off first, then on. Comparing the whole vector fixes both
    // the order and the count, so a mode switch that announced once too often would fail here.
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));
    EXPECT_EQ(flow->gameMode, Q::GAMEMODE::FreeRoam);
}

}  // namespace
}  // namespace gameplay_test
