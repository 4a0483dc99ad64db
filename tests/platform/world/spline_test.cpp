#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/world/spline.h"
#include "tests/platform/world/world_test_support.h"

using namespace engine;
using world_test::ExpectNear;

namespace {

class Splines : public testing_support::TestWorld {
protected:
    Spline* Make(std::vector<Vector3> points) {
        auto* spline = GameObject::Create("track")->AddComponent<Spline>();
        spline->SetPoints(std::move(points));
        return spline;
    }
};

TEST_F(Splines, PassesThroughItsPointsInWorldSpace) {
    Spline* track = Make({{0, 0, 0}, {10, 2, 0}, {10, 4, 10}, {0, 6, 15}, {-5, 6, 30}});
    track->transform().SetPositionAndRotation({100, 0, 0}, Quaternion::Euler(0, 90, 0));
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        const SplineSample s = track->Evaluate(k / 4.0);
        ExpectNear(s.position, track->transform().TransformPoint(track->points()[static_cast<size_t>(k)]));
        EXPECT_NEAR(s.forward.Magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_EQ(track->Evaluate(-1).percent, 0.0);
    EXPECT_EQ(track->Evaluate(2).percent, 1.0);
}

TEST_F(Splines, ProjectingAnEvaluatedPointGivesItsPercentBack) {
    Spline* track = Make({{0, 0, 0}, {20, 5, 5}, {25, 10, 30}, {0, 12, 40}, {-20, 10, 20}, {-30, 5, 50}});
    track->transform().SetPosition({3, 1, -2});
    for (double percent : {0.0, 0.05, 0.2, 0.37, 0.5, 0.61, 0.83, 0.99, 1.0}) {
        SCOPED_TRACE("percent " + std::to_string(percent));
        const SplineSample on = track->Evaluate(percent);
        const SplineSample back = track->Project(on.position);
        EXPECT_NEAR(back.percent, percent, 1e-4);
        ExpectNear(back.position, on.position, 2e-3f);
    }
}

TEST_F(Splines, ProjectsOffTrackPointsToTheNearestPointInTheRange) {
    // Evenly spaced points on a line make a straight, evenly paced curve.
    Spline* line = Make({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    SplineSample s = line->Project({12, 3, -4});
    EXPECT_NEAR(s.percent, 0.4, 1e-4);
    ExpectNear(s.position, {12, 0, 0});
    ExpectNear(s.forward, {1, 0, 0});

    s = line->Project({12, 3, -4}, 0.5, 1.0);
    EXPECT_NEAR(s.percent, 0.5, 1e-6);
    s = line->Project({-50, 0, 0});
    EXPECT_EQ(s.percent, 0.0);
    s = line->Project({80, 0, 0});
    EXPECT_EQ(s.percent, 1.0);
}

TEST_F(Splines, ProjectionFollowsTheObjectAndNewPoints) {
    Spline* line = Make({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line->Project({5, 0, 0}).percent, 0.5, 1e-4);
    line->transform().SetPosition({5, 0, 0});
    EXPECT_NEAR(line->Project({5, 0, 0}).percent, 0.0, 1e-4);
    line->SetPoints({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(line->Project({5, 0, 7.5f}).percent, 0.75, 1e-4);
}

TEST_F(Splines, SplinesWithoutACurveAnswerWithoutFailing) {
    Spline* empty = Make({});
    empty->transform().SetPosition({1, 2, 3});
    ExpectNear(empty->Evaluate(0.5).position, {1, 2, 3});
    ExpectNear(empty->Project({9, 9, 9}).position, {1, 2, 3});
    Spline* single = Make({{1, 0, 0}});
    ExpectNear(single->Evaluate(0.7).position, {1, 0, 0});
    EXPECT_EQ(single->Project({5, 5, 5}).percent, 0.0);
    ExpectNear(single->Evaluate(0.7).forward, {0, 0, 1});
}

}  // namespace
