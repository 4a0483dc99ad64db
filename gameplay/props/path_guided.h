#pragma once
// The guide line: draws its navigation agent's path as a thin line, started at the free-roam hunting
// zone. The agent and the line renderer are its own object's; nothing is drawn while the agent has no
// path or no free-roam controller is loaded.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/line_renderer.h"
#include "platform/world/nav_mesh_agent.h"

namespace QuavGame::Ultilities {

class PathGuided : public engine::Behaviour {
public:
    static constexpr float kWidth = 0.15f;

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;

    void Awake() override;

protected:
    void Update() override;
};

}  // namespace QuavGame::Ultilities
