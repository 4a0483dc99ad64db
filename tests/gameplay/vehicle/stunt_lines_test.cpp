// The stunt lines, the distance bands and the air-control torques, case by case.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "gameplay/vehicle/air_control.h"
#include "gameplay/vehicle/distance_milestones.h"
#include "gameplay/vehicle/stunt_lines.h"
#include "platform/math/math_constants.h"

namespace gameplay_test {
namespace {

namespace Q = QuavGame::Ultilities;

Q::Stunt Turned(float degrees, float threshold) {
    Q::Stunt stunt;
    stunt.name = "BARREL ROLL";
    stunt.angleThreshold = threshold;
    stunt.progress = degrees / static_cast<float>(engine::kDegreesPerRadian);
    return stunt;
}

TEST(StuntLines, FlipsCountWholeThresholdsFromTwoOn) {
    struct Case {
        float degrees, threshold;
        const char* text;
        int money;
    } cases[] = {{200, 180, "x1", 50}, {350, 180, "x1", 50}, {360.01f, 180, " x2", 100},
                 {545, 180, " x3", 150}, {720.01f, 360, " x2", 100}};
    for (const Case& c : cases) {
        const Q::StuntString line = Q::FlipLine(Turned(c.degrees, c.threshold));
        EXPECT_EQ(line.stuntName, "BARREL ROLL");
        EXPECT_EQ(line.distance, c.text) << c.degrees;
        EXPECT_EQ(line.money, c.money) << c.degrees;
    }
}

TEST(StuntLines, JumpsAndDriftsPayPerWholeMetreAndSaturate) {
    EXPECT_EQ(Q::JumpLine(20.5f).distance, "20m");
    EXPECT_EQ(Q::JumpLine(20.5f).money, 40);
    EXPECT_EQ(Q::DriftLine(1.9f).distance, "1m");
    EXPECT_EQ(Q::DriftLine(1.9f).money, 5);
    EXPECT_EQ(Q::JumpLine(3e9f).money, INT_MAX);
    EXPECT_EQ(Q::JumpLine(3e9f).distance, std::to_string(INT_MAX) + "m");
    EXPECT_EQ(Q::FlipLine(Turned(1e30f, 1)).money, INT_MAX);
    EXPECT_EQ(Q::SaturatingInt(std::nan("")), 0);
    EXPECT_EQ(Q::SaturatingInt(-1e20), INT_MIN);
    EXPECT_EQ(Q::SaturatingInt(-2.7), -2);
}

TEST(DistanceMilestones, EachBandHasItsKeyAndEvent) {
    EXPECT_FALSE(Q::MilestoneFor(2.99f));
    struct Case {
        float km;
        const char* key;
        const char* event;
    } cases[] = {{3, "HasSet3km", "Passed3km"},     {5.99f, "HasSet3km", "Passed3km"}, {6, "HasSet6km", "Passed6km"},
                 {11, "HasSet9km", "Passed9km"},    {12, "HasSet12km", "Passed12km"}, {25, "HasSet20km", "Passed20km"},
                 {49.9f, "HasSet30km", "Passed30km"}, {400, "HasSet50km", "Passed50km"}};
    for (const Case& c : cases) {
        auto band = Q::MilestoneFor(c.km);
        ASSERT_TRUE(band) << c.km;
        EXPECT_EQ(band->key, c.key);
        EXPECT_EQ(band->event, c.event);
    }
}

TEST(AirControl, SteeringRollsAndAWrongWayRollIsBrakedFirst) {
    EXPECT_FLOAT_EQ(Q::FlipTorque(1, 7, 0), 7);
    EXPECT_FLOAT_EQ(Q::FlipTorque(1, 7, 3), 7);           // rolling the way the player steers
    EXPECT_FLOAT_EQ(Q::FlipTorque(1, 7, -3), 21);         // the other way: -|p| * w
    EXPECT_FLOAT_EQ(Q::FlipTorque(-1, -7, -3), 21);       // a negative power turns the steering round
    EXPECT_FLOAT_EQ(Q::FlipTorque(1, 7, -0.5f), 7);       // slow rolls are not braked
    EXPECT_FLOAT_EQ(Q::FlipTorque(0, 7, 2), -14);         // no steering: the roll is damped
    EXPECT_FLOAT_EQ(Q::FlipTorque(0.5f, 7, 2), 3.5f - 7);
    EXPECT_FLOAT_EQ(Q::RollCorrectionTorque(1, 7, 2, 0, 0, 1, 6), 0);  // steering a flip: no correction
    EXPECT_FLOAT_EQ(Q::RollCorrectionTorque(0, 7, 2, 0, 0.5f, 1, 6), -20 - 3);
    EXPECT_FLOAT_EQ(Q::SignOf(0), 0);
}

}  // namespace
}  // namespace gameplay_test
