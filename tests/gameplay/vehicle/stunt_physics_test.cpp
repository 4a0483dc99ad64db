// Stunt detection on the real physics: a jump off a ramp, a barrel roll in the air and a drift, each
// with the money it pays, and where the lines go in a level that lists them for its reward panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/log.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

class StuntPhysicsTest : public GameplayTest {
protected:
    StuntPhysicsTest() {
        ui = FakeUi::Create();
        ui->gas->pressing = true;
        Flow();
        FreeRoam();
        Road();
    }
    const Q::StuntString* Shown(const std::string& name) const {
        auto it = std::find_if(ui->shown.begin(), ui->shown.end(), [&](const auto& s) { return s.stuntName == name; });
        return it == ui->shown.end() ? nullptr : &*it;
    }
    static int Metres(const Q::StuntString& line) { return std::stoi(line.distance); }

    FakeUi* ui = nullptr;
};

TEST_F(StuntPhysicsTest, AJumpOffTheRampPaysTwoPerMetre) {
    Ramp(90, 16, 16);
    CarController* car = PlayerCar();
    Drive(*car, InputScript().Then(14, Gas()));
    Seconds(14);
    const Q::StuntString* jump = Shown("JUMP");
    ASSERT_TRUE(jump) << "no jump reported";
    EXPECT_GT(Metres(*jump), 20);
    EXPECT_EQ(jump->distance, std::to_string(Metres(*jump)) + "m");
    EXPECT_EQ(jump->money, 2 * Metres(*jump));
    EXPECT_FALSE(Shown("BARREL ROLL"));
}

TEST_F(StuntPhysicsTest, SteeringInTheAirRollsTheCarOverForFiftyACount) {
    Ramp(90, 16, 16);
    CarController* car = PlayerCar();
    Drive(*car, InputScript().Then(7, Gas()).Then(1.35f, Gas(1)).Then(5, Gas()));
    Seconds(14);
    const Q::StuntString* roll = Shown("BARREL ROLL");
    ASSERT_TRUE(roll) << "no roll reported";
    const int count = roll->distance == "x1" ? 1 : std::stoi(roll->distance.substr(2));
    EXPECT_GE(count, 1);
    EXPECT_EQ(roll->money, 50 * count);
    EXPECT_TRUE(Shown("JUMP"));
    EXPECT_GT(car->transform().up().y, 0.9f);  // back on its wheels
}

TEST_F(StuntPhysicsTest, SlidingTheRearOutIsADriftOfFivePerMetre) {
    CarController* car = PlayerCar();
    Drive(*car, InputScript().Then(4, Gas()).Then(1.5f, Gas(1, 1)).Then(6, {}));
    bool drifted = false;
    for (int i = 0; i < 575 && !Shown("DRIFT"); ++i) {
        Steps(1);
        drifted |= Stunts(*car)->drifting;
    }
    EXPECT_TRUE(drifted);
    EXPECT_GE(ui->Count("ShowDriftStunt"), 1);  // the live display while it lasts
    const Q::StuntString* drift = Shown("DRIFT");
    ASSERT_TRUE(drift) << "no drift reported";
    EXPECT_GT(Metres(*drift), 1);
    EXPECT_EQ(drift->money, 5 * Metres(*drift));
    EXPECT_FALSE(Stunts(*car)->drifting);
    EXPECT_EQ(Stunts(*car)->driftDist, 0);
}

TEST_F(StuntPhysicsTest, AStuntTemplateWithoutAPositiveThresholdIsLeftOutWhenTheCarWakes) {
    engine::LogCapture log;
    engine::Prefabs::Register("BadCar", [](engine::Transform* parent) {
        engine::GameObject* car = BuildTestCar(parent);
        car->GetComponent<Q::VehicleStuntDetect>()->Stunts[2].angleThreshold = 0;
        return car;
    });
    engine::GameObject* car = engine::Instantiate(engine::Prefab("BadCar"));
    const auto& stunts = car->GetComponent<Q::VehicleStuntDetect>()->Stunts;
    EXPECT_EQ(stunts.size(), 5u);
    EXPECT_TRUE(std::all_of(stunts.begin(), stunts.end(), [](const Q::Stunt& s) { return s.angleThreshold > 0; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the stunt \"SPIN\""));
}

TEST_F(StuntPhysicsTest, AMegaRampLevelQueuesItsFlipsAndIgnoresItsJumps) {
    Ramp(90, 16, 16);
    Flow()->gameMode = Q::GAMEMODE::MegaStunt;
    CarController* car = PlayerCar();
    Drive(*car, InputScript().Then(7, Gas()).Then(1.35f, Gas(1)).Then(5, Gas()));
    Seconds(14);
    EXPECT_TRUE(ui->shown.empty());
    ASSERT_FALSE(Flow()->stuntStrings.empty());
    for (const Q::StuntString& line : Flow()->stuntStrings) EXPECT_NE(line.stuntName, "JUMP");
    EXPECT_EQ(Flow()->stuntStrings.front().stuntName, "BARREL ROLL");
}

// Steering in the air for less than a whole roll brings the car down on its side (0.7 s) or its roof
// (0.8 s). That ends the flight: the slide that follows is no jump, and getting back onto the wheels
// pays no roll.
class CrashLandingTest : public StuntPhysicsTest, public testing::WithParamInterface<float> {};

TEST_P(CrashLandingTest, AFlightEndingOnTheRoofOrASidePaysNothing) {
    Ramp(90, 16, 16);
    CarController* car = PlayerCar();
    Drive(*car, InputScript().Then(7, Gas()).Then(GetParam(), Gas(1)).Then(4, {}).Then(6, {0, 0, 1, 0, 0}));
    Q::VehicleStuntDetect* stunts = Stunts(*car);
    Seconds(9);  // off the ramp at about 6.9 s, down at about 8.9 s
    ASSERT_LT(car->transform().up().y, 0.5f) << "down on its roof or side";
    ASSERT_TRUE(stunts->isVehicleGrounded);
    float slid = 0, longestJump = 0;
    for (int i = 0; i < 100; ++i) {
        const Vector3 before = car->transform().position();
        Steps(1);
        slid += Vector3::Distance(before, car->transform().position());
        longestJump = std::max(longestJump, stunts->jumpDist);
    }
    EXPECT_GT(slid, 10);
    EXPECT_EQ(longestJump, 0) << "sliding is no flight";
    for (int i = 0; i < 600 && car->transform().up().y < 0.9f; ++i) Steps(1);
    ASSERT_GT(car->transform().up().y, 0.9f) << "back on its wheels";
    Seconds(1);
    EXPECT_TRUE(ui->shown.empty()) << ui->shown.front().stuntName << " " << ui->shown.front().distance;
}

INSTANTIATE_TEST_SUITE_P(SideAndRoof, CrashLandingTest, testing::Values(0.7f, 0.8f));

}  // namespace
}  // namespace gameplay_test
