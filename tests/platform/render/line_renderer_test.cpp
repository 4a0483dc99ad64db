#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class LineRendererTest : public testing_support::TestWorld {};

TEST_F(LineRendererTest, PointsAreSetWithinTheCountOnly) {
    auto* line = GameObject::Create("guide")->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.15f;
    line->SetPositionCount(3);
    line->SetPosition(0, {1, 0, 0});
    line->SetPosition(2, {3, 0, 0});
    EXPECT_EQ(line->GetPosition(1), Vector3::zero());
    EXPECT_EQ(line->GetPosition(2), Vector3(3, 0, 0));

    LogCapture log;
    line->SetPosition(3, {9, 9, 9});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of bounds"));
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());

    line->SetPositionCount(-2);
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
}  // namespace engine
