// Getting a car back on its wheels: the stuck recovery while the gas is held, the player's request,
// and the strong roll the player gets with the car on its roof.
#include <gtest/gtest.h>

#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

class RecoveryTest : public GameplayTest {
protected:
    RecoveryTest() {
        ui = FakeUi::Create();
        Flow();
        FreeRoam();
        Road();
    }
    // The car on its roof, at rest.
    CarController* OnItsRoof() {
        CarController* car = PlayerCar({0, 2, 0}, Quaternion::Euler(0, 30, 180));
        Seconds(2);
        EXPECT_LT(car->transform().up().y, -0.9f);
        return car;
    }
    FakeUi* ui = nullptr;
};

TEST_F(RecoveryTest, HoldingTheGasWhileStuckLiftsTheCarUprightAfterFourSeconds) {
    CarController* car = OnItsRoof();
    Q::VehicleStuntDetect* stunts = Stunts(*car);
    const float driven = stunts->currentTotalDistance;
    ui->pressingGasButton = true;
    Seconds(3.9f);
    EXPECT_LT(car->transform().up().y, -0.9f);
    const float roofHeight = car->transform().position().y;
    Seconds(0.2f);
    EXPECT_GT(car->transform().up().y, 0.99f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 30, 1);
    EXPECT_GT(car->transform().position().y, roofHeight + 3.5f);
    EXPECT_FLOAT_EQ(stunts->restuckTime, 4);
    EXPECT_FALSE(stunts->restuckInstance);
    EXPECT_LT(stunts->currentTotalDistance - driven, 0.5f);  // the lift is not distance driven
    ui->pressingGasButton = false;
    Seconds(3);
    EXPECT_GT(car->transform().up().y, 0.95f);  // landed on its wheels
}

TEST_F(RecoveryTest, WithoutTheGasButtonHeldTheCarStaysButThePlayerCanAskForARecovery) {
    CarController* car = OnItsRoof();
    Seconds(5);
    EXPECT_LT(car->transform().up().y, -0.9f);
    Q::VehicleStuntDetect* stunts = Stunts(*car);
    stunts->restuckTime = 0.25f;
    stunts->restuckInstance = true;
    Seconds(0.3f);
    EXPECT_GT(car->transform().up().y, 0.99f);
    EXPECT_FALSE(stunts->restuckInstance);
}

TEST_F(RecoveryTest, SteeringOnTheRoofRollsTheCarBackOntoItsWheels) {
    CarController* car = OnItsRoof();
    Drive(*car, InputScript().Then(3, {0, 0, 1, 0, 0}));
    for (int i = 0; i < 150 && car->transform().up().y < 0.9f; ++i) Steps(1);
    EXPECT_GT(car->transform().up().y, 0.9f);
}

}  // namespace
}  // namespace gameplay_test
