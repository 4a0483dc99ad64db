#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/input.h"
#include "platform/math/mathf.h"
#include "tests/platform/vehicle/vehicle_test_support.h"

namespace vehicle_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::vehicle::CarController;
using engine::vehicle::DriverInputs;
using engine::vehicle::InputScript;
using engine::vehicle::VehicleWheel;
using engine::vehicle::WheelHit;

float Heading(const CarController& car) {
    const Vector3 f = car.transform().forward();
    return std::atan2(f.x, f.z) * engine::kRad2Deg;
}

TEST_F(VehicleTest, CarRestsOnItsWheelsWithTheEngineIdling) {
    Ground();
    CarController* car = Car();
    Seconds(2);
    EXPECT_EQ(GroundedWheels(*car), 4);
    EXPECT_LT(car->speed, 0.5f);
    EXPECT_NEAR(car->engineRPM, car->minEngineRPM, 1);
    EXPECT_EQ(car->gear, 0);
    // The springs carry the weight: a quarter each, the body well clear of the ground.
    for (const auto& wheel : car->wheels()) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, 1200 * 9.81f / 4, 200);
        EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
        EXPECT_GT(wheel->compression, 0.1f);
        EXPECT_LT(wheel->compression, 0.9f);
    }
    // Each spring gives under a quarter of the weight; the body stays well clear of the ground.
    EXPECT_NEAR(car->transform().position().y, -1200 * 9.81f / 4 / 35000, 0.005f);
    EXPECT_GT(car->GetComponent<engine::BoxCollider>()->bounds().min().y, 0.3f);
}

TEST_F(VehicleTest, SpeedsUpSteersAndBrakesToAStop) {
    Ground();
    CarController* car = Car();
    Seconds(0.5f);
    Script(*car, InputScript().Then(5, Gas()).Then(2, Gas(1)).Then(6, Brake()));

    Seconds(5);
    const float top = car->speed;
    EXPECT_GT(top, 50);
    EXPECT_GT(car->gear, 1);
    EXPECT_GT(car->engineRPM, car->minEngineRPM);
    EXPECT_NEAR(Heading(*car), 0, 3);  // straight ahead
    EXPECT_GT(car->transform().position().z, 30);

    Seconds(2);
    EXPECT_GT(Heading(*car), 30);      // turned right
    EXPECT_GT(car->transform().position().x, 5);

    float slowest = car->speed;
    for (int i = 0; i < 250 && slowest > 0.5f; ++i) {
        Steps(1);
        slowest = std::min(slowest, car->speed);
    }
    EXPECT_LT(slowest, 0.5f);  // came to a stop under the brake
    EXPECT_EQ(GroundedWheels(*car), 4);
}

TEST_F(VehicleTest, HoldingTheBrakeAtAStandstillReversesAndTheThrottleGoesForwardAgain) {
    Ground();
    CarController* car = Car();
    Seconds(0.5f);
    Script(*car, InputScript().Then(3, Brake()).Then(3, Gas()));
    Seconds(3);
    EXPECT_EQ(car->direction, -1);
    EXPECT_EQ(car->gear, 0);
    EXPECT_LT(car->transform().position().z, -2);
    EXPECT_LE(car->speed, car->maxReverseSpeed + 1);
    Seconds(3);
    EXPECT_EQ(car->direction, 1);
    EXPECT_GT(car->rigidbody()->velocity().z, 3);
}

TEST_F(VehicleTest, LeavesTheGroundOverARampAndLands) {
    Ground();
    // A ramp rising 15 degrees towards +z, its top edge 2 m up.
    const float angle = 15;
    const float length = 2 / std::sin(angle * engine::kDeg2Rad);
    Slab("Ramp", {0, 1 - 0.25f, 40}, {8, 0.5f, length}, 0, Quaternion::Euler(-angle, 0, 0));
    CarController* car = Car();
    Seconds(0.5f);
    Script(*car, InputScript().Then(20, Gas()));

    int airborne = 0, longest = 0;
    bool landed = false;
    for (int i = 0; i < 600 && !landed; ++i) {
        Steps(1);
        if (GroundedWheels(*car) == 0) {
            ++airborne;
            longest = std::max(longest, airborne);
        } else {
            if (longest >= 10 && GroundedWheels(*car) >= 2) landed = true;
            airborne = 0;
        }
    }
    EXPECT_GE(longest, 10) << "no wheel touched for at least 0.2 s";
    EXPECT_TRUE(landed);
    EXPECT_GT(car->transform().position().z, 45);
    Seconds(2);
    EXPECT_LT(std::fabs(Vector3::Dot(car->transform().up(), Vector3::up()) - 1), 0.1f);  // on its wheels
}

TEST_F(VehicleTest, WheelsSayWhetherTheirGroundIsRoad) {
    struct Case {
        int layer;
        bool onRoad;
    };
    for (const Case c : {Case{kRoadLayer, true}, Case{0, false}}) {
        SCOPED_TRACE(c.layer);
        engine::BoxCollider* ground = Ground(c.layer);
        CarController* car = Car();
        Seconds(1);
        for (const auto& wheel : car->wheels()) {
            EXPECT_TRUE(wheel->isGrounded);
            EXPECT_EQ(wheel->isGroundedOnRoad, c.onRoad);
            WheelHit hit;
            ASSERT_TRUE(wheel->GetGroundHit(hit));
            EXPECT_EQ(hit.collider, ground);
        }
        engine::DestroyImmediate(&car->gameObject());
        engine::DestroyImmediate(&ground->gameObject());
    }
}

TEST_F(VehicleTest, HandbrakeLocksTheRearAndSlidesItSideways) {
    Ground();
    CarController* car = Car();
    Seconds(0.5f);
    Script(*car, InputScript().Then(4, Gas()).Then(1.5f, DriverInputs{0, 0, 1, 1, 0}));
    Seconds(4);
    VehicleWheel* rear = car->Wheel(engine::vehicle::WheelPosition::RearRight);
    float widest = 0;
    for (int i = 0; i < 75; ++i) {
        Steps(1);
        WheelHit hit;
        ASSERT_TRUE(rear->GetGroundHit(hit));
        widest = std::max(widest, std::fabs(hit.sidewaysSlip));
        EXPECT_EQ(rear->rpm, 0);  // locked
    }
    EXPECT_GT(widest, 0.25f);  // drifting
}

TEST_F(VehicleTest, EngineOffMeansNoDrive) {
    Ground();
    CarController* car = Car();
    car->KillEngine();
    Seconds(0.5f);
    Script(*car, InputScript().Then(5, Gas()));
    Seconds(3);
    EXPECT_LT(car->speed, 1);
    EXPECT_EQ(car->engineRPM, 0);
    car->StartEngine();
    Seconds(1);
    EXPECT_GT(car->speed, 5);
}

TEST_F(VehicleTest, NitroPullsHarderOnceTheTyresHoldTheEngine) {
    Ground();
    CarController* plain = Car({-10, 0, 0});
    CarController* boosted = Car({10, 0, 0});
    Seconds(0.5f);
    Script(*plain, InputScript().Then(12, Gas()));
    Script(*boosted, InputScript().Then(8, Gas()).Then(4, DriverInputs{1, 0, 0, 0, 1}));
    Seconds(8);
    EXPECT_FALSE(boosted->nitroActive);
    EXPECT_NEAR(boosted->speed, plain->speed, 0.5f);
    Seconds(3);
    EXPECT_TRUE(boosted->nitroActive);
    EXPECT_GT(boosted->speed, plain->speed + 5);
}

TEST_F(VehicleTest, SteeringNarrowsWithSpeed) {
    Ground();
    CarController* car = Car();
    Seconds(0.5f);
    Script(*car, InputScript().Then(0.1f, Gas(1)).Then(8, Gas()).Then(1, Gas(1)));
    Steps(2);
    const float standing = car->Wheel(engine::vehicle::WheelPosition::FrontLeft)->steerAngle;
    EXPECT_NEAR(standing, car->steerAngle, 2);
    Seconds(8.1f);
    const float fast = car->Wheel(engine::vehicle::WheelPosition::FrontLeft)->steerAngle;
    const float expected = engine::Mathf::Lerp(car->steerAngle, car->highSpeedSteerAngle,
                                               car->speed / car->highSpeedSteerAngleAtSpeed);
    EXPECT_NEAR(fast, expected, 1.5f);
    EXPECT_LT(fast, standing * 0.75f);
}

TEST_F(VehicleTest, StabilityControlCalmsASpinUnlessBroken) {
    Ground();
    CarController* steady = Car({-10, 0, 0});
    CarController* broken = Car({10, 0, 0});
    broken->stabilityControlBroken = true;
    Seconds(0.5f);
    for (CarController* car : {steady, broken}) Script(*car, InputScript().Then(10, Gas()));
    Seconds(4);
    for (CarController* car : {steady, broken})
        car->rigidbody()->AddTorque({0, 1.5f, 0}, engine::ForceMode::VelocityChange);
    Steps(10);
    const float steady_yaw = std::fabs(steady->rigidbody()->angularVelocity().y);
    const float broken_yaw = std::fabs(broken->rigidbody()->angularVelocity().y);
    EXPECT_LT(steady_yaw, broken_yaw * 0.8f);
}

TEST_F(VehicleTest, DeflatedTyreSitsLowerAndInflatesBack) {
    Ground();
    CarController* car = Car();
    Seconds(1);
    VehicleWheel* wheel = car->Wheel(engine::vehicle::WheelPosition::FrontLeft);
    const float height = wheel->center().y;
    wheel->Deflate();
    Seconds(1);
    EXPECT_TRUE(wheel->deflated());
    EXPECT_LT(wheel->center().y, height - 0.03f);
    wheel->Inflate();
    Seconds(1);
    EXPECT_NEAR(wheel->center().y, height, 0.01f);
}

// Where the wheel models sit in the hierarchy: below the car beside their wheels (placed in the car's
// own space), on a scaled car, or outside the car altogether (placed by world pose).
struct ModelPlacementCase {
    const char* name;
    Vector3 carScale;
    bool modelsOutsideTheCar;
};

class WheelModelTest : public VehicleTest, public testing::WithParamInterface<ModelPlacementCase> {};

TEST_P(WheelModelTest, ModelFollowsItsTyreTurnedBySteering) {
    Ground();
    CarController* car = Car();
    car->transform().SetLocalScale(GetParam().carScale);
    if (GetParam().modelsOutsideTheCar) {
        engine::Transform& holder = engine::GameObject::Create("Wheels")->transform();
        for (const auto& wheel : car->wheels()) wheel->wheelModel->SetParent(&holder);
    }
    Script(*car, InputScript().Then(3, Gas(0.5f)));
    Seconds(3);
    for (const auto& wheel : car->wheels()) {
        const engine::Transform& model = *wheel->wheelModel;
        EXPECT_NEAR(Vector3::Distance(model.position(), wheel->center()), 0, 1e-4f) << wheel->gameObject().name();
        // The spin axis is the car's right turned by the steering.
        const Vector3 axis = car->transform().rotation() * Quaternion::AngleAxis(wheel->steerAngle, Vector3::up()) *
                             Vector3::right();
        EXPECT_NEAR(Vector3::Distance(model.right(), axis), 0, 1e-4f) << wheel->gameObject().name();
        EXPECT_GT(std::fabs(wheel->rpm), 100);
    }
    const auto* front = car->Wheel(engine::vehicle::WheelPosition::FrontRight);
    EXPECT_GT(front->steerAngle, 5);
}

INSTANTIATE_TEST_SUITE_P(Placements, WheelModelTest,
                         testing::Values(ModelPlacementCase{"BelowTheCar", {1, 1, 1}, false},
                                         ModelPlacementCase{"OnAScaledCar", {1, 1.25f, 1}, false},
                                         ModelPlacementCase{"OutsideTheCar", {1, 1, 1}, true}),
                         [](const testing::TestParamInfo<ModelPlacementCase>& info) { return info.param.name; });

// Two runs of the same scripted drive, each in a fresh engine, pass through the same positions.
TEST(VehicleDeterminism, SameScriptedDriveSamePositions) {
    auto drive = [] {
        engine::Engine world;
        engine::PhysicsLayers::Get().SetName(kRoadLayer, "Road");
        auto* ground = engine::GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
        auto* car = engine::vehicle::BuildBoxCar({})->GetComponent<CarController>();
        car->StartEngine();
        auto* driver = car->gameObject().AddComponent<engine::vehicle::ScriptedDriver>();
        driver->script = InputScript()
                             .Then(3, {1, 0, 0, 0, 0})
                             .Then(2, {1, 0, -0.7f, 0, 0})
                             .Then(1, {0.5f, 0, 1, 1, 0})
                             .Then(2, {0, 1, 0, 0, 0});
        std::vector<Vector3> path;
        for (int second = 0; second < 8; ++second) {
            world.RunFrames(50, 0.02f);
            path.push_back(car->transform().position());
        }
        return path;
    };
    const auto first = drive();
    const auto second = drive();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "after " << i + 1 << " s";
    EXPECT_GT(Vector3::Distance(first.front(), first.back()), 20);  // it really drove
}

}  // namespace
}  // namespace vehicle_test
