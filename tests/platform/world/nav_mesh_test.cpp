#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/world/nav_mesh.h"
#include "platform/world/nav_mesh_agent.h"
#include "platform/world/nav_mesh_area.h"
#include "tests/platform/world/world_test_support.h"

using namespace engine;
using world_test::ExpectNear;

namespace {

// A walkable floor of 1 m cells at y = 0, one cell per (x, z) in `cells`, sharing vertices.
NavMeshArea* Floor(const std::string& name, const std::set<std::pair<int, int>>& cells, int area = 0) {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (auto [x, z] : cells) {
        const int base = static_cast<int>(vertices.size());
        const float fx = static_cast<float>(x), fz = static_cast<float>(z);
        vertices.insert(vertices.end(), {{fx, 0, fz}, {fx + 1, 0, fz}, {fx + 1, 0, fz + 1}, {fx, 0, fz + 1}});
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    auto* floor = GameObject::Create(name)->AddComponent<NavMeshArea>();
    floor->area = area;
    floor->SetTriangles(std::move(vertices), std::move(indices));
    return floor;
}

std::set<std::pair<int, int>> Rectangle(int x0, int z0, int x1, int z1) {
    std::set<std::pair<int, int>> cells;
    for (int x = x0; x < x1; ++x)
        for (int z = z0; z < z1; ++z) cells.insert({x, z});
    return cells;
}

class Navigation : public testing_support::TestWorld {};

TEST_F(Navigation, SamplesTheNearestWalkablePointWithinTheRadius) {
    Floor("ground", Rectangle(0, 0, 10, 10));
    struct Case {
        Vector3 source;
        float radius;
        bool found;
        Vector3 nearest;
    };
    const Case cases[] = {
        {{3, 1, 3}, 2, true, {3, 0, 3}},        // straight above
        {{3, 1, 3}, 1, true, {3, 0, 3}},        // exactly at the radius
        {{3, 5, 3}, 2, false, {}},              // too high
        {{12, 0, 5}, 3, true, {10, 0, 5}},      // beside the edge
        {{-3, 4, -3}, 10, true, {0, 0, 0}},     // off the corner
        {{13, 0, 5}, 2.9f, false, {}},          // just outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from (" + std::to_string(c.source.x) + ", " + std::to_string(c.source.y) + ", " +
                     std::to_string(c.source.z) + ") within " + std::to_string(c.radius));
        NavMeshHit hit;
        hit.hit = !c.found;  // the answer must overwrite it
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.radius, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        ExpectNear(hit.position, c.nearest);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, c.nearest), 1e-4f);
        EXPECT_EQ(hit.mask, 1);
    }
}

TEST_F(Navigation, OnlyEnabledAreasOfTheMaskCountAndMovesAreSeen) {
    NavMeshArea* road = Floor("road", Rectangle(0, 0, 4, 4), 3);
    NavMeshArea* grass = Floor("grass", Rectangle(20, 0, 24, 4), 0);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 2}, hit, 5, 1 << 0));
    ASSERT_TRUE(NavMesh::SamplePosition({2, 0, 2}, hit, 5, 1 << 3));
    EXPECT_EQ(hit.mask, 1 << 3);
    ASSERT_TRUE(NavMesh::SamplePosition({2, 0, 2}, hit, 100, 1 << 0));
    ExpectNear(hit.position, {20, 0, 2});

    road->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 2}, hit, 5, NavMesh::AllAreas));
    road->SetEnabled(true);
    road->transform().SetPosition({0, 10, 0});
    ASSERT_TRUE(NavMesh::SamplePosition({2, 0, 2}, hit, 20, NavMesh::AllAreas));
    ExpectNear(hit.position, {2, 10, 2});

    grass->gameObject().SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({22, 0, 2}, hit, 5, NavMesh::AllAreas));
    Destroy(&road->gameObject());
    Frames(1);
    EXPECT_FALSE(NavMesh::SamplePosition({2, 10, 2}, hit, 5, NavMesh::AllAreas));
}

TEST_F(Navigation, BadTrianglesAreRefusedAndBadAreasAreReported) {
    NavMeshArea* floor = Floor("floor", Rectangle(0, 0, 1, 1));
    EXPECT_THROW(floor->SetTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1}), std::invalid_argument);
    EXPECT_THROW(floor->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}), std::invalid_argument);
    EXPECT_EQ(floor->indices().size(), 6u);  // unchanged

    LogCapture log;
    floor->area = 40;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0.5f, 0, 0.5f}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "area 40 is outside 0..31"));
}

TEST_F(Navigation, PathsBendAroundCornersOnlyWhereTheyMust) {
    // An L: a corridor up x 0..2 and along the top, z 8..10.
    std::set<std::pair<int, int>> cells = Rectangle(0, 0, 2, 10);
    for (const auto& c : Rectangle(2, 8, 10, 10)) cells.insert(c);
    Floor("L", cells);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 9}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners.size(), 3u);
    ExpectNear(path.corners[0], {1, 0, 1});
    ExpectNear(path.corners[1], {2, 0, 8});  // the inner corner of the bend
    ExpectNear(path.corners[2], {9, 0, 9});

    ASSERT_TRUE(NavMesh::CalculatePath({9, 0, 9}, {1, 0, 1}, NavMesh::AllAreas, path));
    ASSERT_EQ(path.corners.size(), 3u);
    ExpectNear(path.corners[1], {2, 0, 8});

    ASSERT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {1.5f, 0, 9.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);  // in sight: straight

    ASSERT_TRUE(NavMesh::CalculatePath({1, 3, 1}, {1, 0, 1}, NavMesh::AllAreas, path));
    ASSERT_EQ(path.corners.size(), 1u);  // the ends fall on one point
    ExpectNear(path.corners[0], {1, 0, 1});
}

TEST_F(Navigation, PathsGoRoundHolesTouchingTheirCorners) {
    std::set<std::pair<int, int>> cells = Rectangle(0, 0, 10, 10);
    for (const auto& c : Rectangle(3, 3, 7, 7)) cells.erase(c);
    Floor("ring", cells);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 5}, {9, 0, 5}, NavMesh::AllAreas, path));
    ASSERT_EQ(path.corners.size(), 4u);
    const float side = path.corners[1].z;
    EXPECT_TRUE(side == 3.0f || side == 7.0f);
    ExpectNear(path.corners[1], {3, 0, side});
    ExpectNear(path.corners[2], {7, 0, side});
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
    EXPECT_NEAR(length, 4 + 2 * std::sqrt(8.0f), 1e-3f);
}

TEST_F(Navigation, PathsCrossAreasThatMeetEdgeToEdgeButNotGaps) {
    Floor("west", Rectangle(0, 0, 5, 5));
    Floor("east", Rectangle(5, 0, 10, 5));
    Floor("island", Rectangle(20, 0, 25, 5));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 4}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);

    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {22, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {50, 0, 50}, NavMesh::AllAreas, path));  // nowhere near
}

TEST_F(Navigation, AgentPathStartsWhereTheAgentIsNow) {
    std::set<std::pair<int, int>> cells = Rectangle(0, 0, 2, 10);
    for (const auto& c : Rectangle(2, 8, 10, 10)) cells.insert(c);
    NavMeshArea* floor = Floor("L", cells);
    GameObject* guide = GameObject::Create("guide");
    guide->transform().SetPosition({1, 0, 1});
    auto* agent = guide->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->hasPath());

    EXPECT_TRUE(agent->SetDestination({9, 0, 9}));
    ExpectNear(agent->destination(), {9, 0, 9});
    ASSERT_EQ(agent->path().corners.size(), 3u);

    guide->transform().SetPosition({1, 0, 8.5f});  // round the bend already: in sight of the end
    ASSERT_TRUE(agent->hasPath());
    ASSERT_EQ(agent->path().corners.size(), 2u);
    ExpectNear(agent->path().corners[0], {1, 0, 8.5f});

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    agent->SetEnabled(true);

    floor->SetTriangles({}, {});  // the ground is gone
    EXPECT_FALSE(agent->hasPath());

    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(agent->path().corners.empty());
    ExpectNear(agent->destination(), {1, 0, 8.5f});
}

}  // namespace
