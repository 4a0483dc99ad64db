// What the stunt detector reports when the car is back on its wheels: the thresholds of the jump and
// drift lines, and where a jump level and a highway level send what the car does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

class StuntReportsTest : public GameplayTest {
protected:
    StuntReportsTest() {
        ui = FakeUi::Create();
        ui->gas->pressing = true;
        Flow();
        FreeRoam();
        Road();
    }
    FakeUi* ui = nullptr;
};

struct Gathered {
    const char* what;
    float jumpDist;
    float driftDist;
    std::vector<std::string> shown;  // "<name> <distance> <money>"
};

class StuntThresholdsTest : public StuntReportsTest, public testing::WithParamInterface<Gathered> {};

TEST_P(StuntThresholdsTest, OnlyDistancesAboveTheThresholdAreReported) {
    CarController* car = PlayerCar({0, 1, 0});
    Seconds(1);  // settled on its wheels, standing
    Q::VehicleStuntDetect* stunts = Stunts(*car);
    ASSERT_TRUE(car->isGrounded());
    stunts->jumpDist = GetParam().jumpDist;
    stunts->driftDist = GetParam().driftDist;
    Steps(1);
    std::vector<std::string> shown;
    for (const Q::StuntString& line : ui->shown)
        shown.push_back(line.stuntName + " " + line.distance + " " + std::to_string(line.money));
    EXPECT_EQ(shown, GetParam().shown) << GetParam().what;
    EXPECT_EQ(stunts->jumpDist, 0);
    EXPECT_EQ(stunts->driftDist, 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, StuntThresholdsTest,
                         testing::Values(Gathered{"a jump of exactly 20 m", 20, 0, {}},
                                         Gathered{"a jump of 20.5 m", 20.5f, 0, {"JUMP 20m 40"}},
                                         Gathered{"a drift ending at exactly 1.0 m", 0, 1.0f, {}},
                                         Gathered{"a drift ending at 1.9 m", 0, 1.9f, {"DRIFT 1m 5"}}));

// Off the ramp with a roll, down on the wheels, then a slide of the rear: the reward panel's levels
// list the lines instead of showing them, and have no drifts.
struct Routing {
    Q::GAMEMODE mode;
    std::vector<std::string> queued;
};

class StuntRoutingTest : public StuntReportsTest, public testing::WithParamInterface<Routing> {};

TEST_P(StuntRoutingTest, ALevelQueuesItsStuntsForTheRewardPanel) {
    Ramp(90, 16, 16);
    Flow()->gameMode = GetParam().mode;
    CarController* car = PlayerCar();
    Drive(*car, InputScript().Then(7, Gas()).Then(1.35f, Gas(1)).Then(4, Gas()).Then(1.5f, Gas(1, 1)).Then(6, {}));
    bool drifted = false;
    for (int i = 0; i < 1000; ++i) {
        Steps(1);
        drifted |= Stunts(*car)->drifting;
        EXPECT_EQ(Stunts(*car)->driftDist, 0) << "no drift distance accrues";
    }
    EXPECT_TRUE(drifted);
    EXPECT_TRUE(ui->shown.empty());
    EXPECT_EQ(ui->Count("ShowDriftStunt"), 0);
    std::vector<std::string> queued;
    for (const Q::StuntString& line : Flow()->stuntStrings) queued.push_back(line.stuntName);
    EXPECT_EQ(queued, GetParam().queued);
}

INSTANTIATE_TEST_SUITE_P(Levels, StuntRoutingTest,
                         testing::Values(Routing{Q::GAMEMODE::JumpChalenge, {"JUMP", "BARREL ROLL"}},
                                         Routing{Q::GAMEMODE::Highway, {"BARREL ROLL"}}));

}  // namespace
}  // namespace gameplay_test
