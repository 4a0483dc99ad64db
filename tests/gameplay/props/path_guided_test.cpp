// The guide line: its agent's path drawn from the free-roam hunting zone, nothing before a path exists
// or without the free-roam controller.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/flow/level_trigger.h"
#include "gameplay/props/path_guided.h"
#include "platform/render/line_renderer.h"
#include "platform/world/nav_mesh_agent.h"
#include "platform/world/nav_mesh_area.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

const Vector3 kHuntingZone{3, 1, 2};

// Walkable ground shaped like an L: a 20 m square with its top-right quarter cut away, so a path from
// the bottom right to the top middle bends round the inner corner at (0, 0).
class PathGuidedTest : public GameplayTest {
protected:
    PathGuidedTest() {
        freeRoam = FreeRoam();
        for (Q::GAMEMODE mode : {Q::GAMEMODE::JumpChalenge, Q::GAMEMODE::MegaStunt, Q::GAMEMODE::Hunting}) {
            auto* zone = engine::GameObject::Create("Zone")->AddComponent<Q::LevelTrigger>();
            zone->gameMode = mode;
            freeRoam->allLevelTriggers.emplace_back(zone);
        }
        freeRoam->allLevelTriggers.back()->transform().SetPosition(kHuntingZone);
        auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::NavMeshArea>();
        ground->SetTriangles({{-10, 0, -10}, {10, 0, -10}, {10, 0, 0}, {0, 0, 0}, {0, 0, 10}, {-10, 0, 10}},
                             {0, 3, 1, 1, 3, 2, 0, 5, 3, 3, 5, 4});

        engine::GameObject* holder = engine::GameObject::Create("GuideLine");
        holder->transform().SetPosition({8, 0, -8});
        line = holder->AddComponent<engine::LineRenderer>();
        agent = holder->AddComponent<engine::NavMeshAgent>();
        guide = holder->AddComponent<Q::PathGuided>();
    }

    Q::GameSceneData* freeRoam = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    Q::PathGuided* guide = nullptr;
};

TEST_F(PathGuidedTest, StartsThinAndEmptyAndDrawsNothingUntilItsAgentHasAPath) {
    EXPECT_FLOAT_EQ(line->startWidth, Q::PathGuided::kWidth);
    EXPECT_FLOAT_EQ(line->endWidth, Q::PathGuided::kWidth);
    EXPECT_EQ(line->positionCount(), 0);
    Steps(3);
    EXPECT_EQ(line->positionCount(), 0) << "no destination, no path";
    agent->SetDestination({50, 0, 50});
    Steps(3);
    EXPECT_EQ(line->positionCount(), 0) << "a destination off the walkable ground gives no path";
}

TEST_F(PathGuidedTest, DrawsThePathsCornersFromTheHuntingZoneOn) {
    ASSERT_TRUE(agent->SetDestination({-2, 0, 8}));
    const std::vector<Vector3> corners = agent->path().corners;
    ASSERT_EQ(corners.size(), 3u) << "round the inner corner";
    Steps(1);
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(0), kHuntingZone);
    for (int i = 1; i < 3; ++i) EXPECT_EQ(line->GetPosition(i), corners[static_cast<size_t>(i)]) << i;

    // A path of one corner (the agent stands at its destination) is a single point at the zone.
    agent->SetDestination(agent->transform().position());
    Steps(1);
    ASSERT_EQ(line->positionCount(), 1);
    EXPECT_EQ(line->GetPosition(0), kHuntingZone);
}

TEST_F(PathGuidedTest, KeepsItsLastLineWithoutTheFreeRoamControllerOrItsAgent) {
    agent->SetDestination({-2, 0, 8});
    Steps(1);
    ASSERT_EQ(line->positionCount(), 3);
    engine::Destroy(&freeRoam->gameObject());
    Steps(1);
    agent->SetDestination(agent->transform().position());
    Steps(2);
    EXPECT_EQ(line->positionCount(), 3) << "no free-roam controller: the line is left as it was";
    engine::Destroy(agent);
    Steps(1);
    FreeRoam();
    Steps(2);
    EXPECT_EQ(line->positionCount(), 3) << "no agent: nothing to draw from";
}

}  // namespace
}  // namespace gameplay_test
