#include "gameplay/props/path_guided.h"

#include <vector>

#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "platform/core/game_object.h"

namespace QuavGame::Ultilities {

void PathGuided::Awake() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (engine::LineRenderer* line = lineRenderer.get()) {
        line->startWidth = kWidth;
        line->endWidth = kWidth;
        line->SetPositionCount(0);
    }
}

void PathGuided::Update() {
    engine::LineRenderer* line = lineRenderer.get();
    engine::NavMeshAgent* agent = navMeshAgent.get();
    const GameSceneData* freeRoam = GameManager::Instance()->gameSceneData.get();
    if (!line || !agent || !freeRoam || !agent->hasPath()) return;
    // The path's own start is where the agent stands on the walkable ground; the line starts at the zone.
    std::vector<engine::Vector3> points = agent->path().corners;
    if (!points.empty()) points.front() = freeRoam->HuntingPos();
    line->SetPositions(std::move(points));
}

}  // namespace QuavGame::Ultilities
