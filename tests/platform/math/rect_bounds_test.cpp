#include <gtest/gtest.h>

#include "platform/math/bounds.h"
#include "platform/math/rect.h"
#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

TEST(RectTest, EdgesAndContainment) {
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.min(), Vector2(10, 20));
    EXPECT_EQ(r.max(), Vector2(40, 60));
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_EQ(r.size(), Vector2(30, 40));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);

    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true}, {{25, 40}, true}, {{40, 40}, false}, {{25, 60}, false}, {{9.9f, 40}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
    EXPECT_FALSE(r.Overlaps(Rect(-5, 20, 30, 5)));
}

TEST(BoundsTest, GrowsAroundPointsAndBoxes) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(1, 1, 1));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.min(), Vector3(-1, -5.5f, -1));
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(6, 8.5f, 4));
    b.Expand({0, 0, 2});
    EXPECT_EQ(b.size().z, 6);
}

TEST(BoundsTest, ContainsIntersectsAndDistance) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces are inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching counts
    EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0, 0}, {0.5f, 0.5f, 0.5f})));

    EXPECT_EQ(b.ClosestPoint({0.5f, 0, 0}), Vector3(0.5f, 0, 0));
    EXPECT_EQ(b.ClosestPoint({5, -5, 0.5f}), Vector3(1, -1, 0.5f));
    EXPECT_EQ(b.SqrDistance({0.5f, 0.5f, 0.5f}), 0);
    EXPECT_EQ(b.SqrDistance({4, 5, 0}), 9 + 16);
}

}  // namespace
}  // namespace engine
