#include "platform/world/nav_mesh.h"

#include "platform/core/engine.h"
#include "platform/world/nav_funnel.h"
#include "platform/world/nav_mesh_world.h"

namespace engine {

namespace {

// The edge that triangle `from` shares with triangle `to`, with its ends named as seen when
// crossing it from `from`.
NavPortal SharedEdge(const NavTriangle& from, int to) {
    for (size_t e = 0; e < 3; ++e) {
        if (from.neighbours[e] != to) continue;
        const Vector3& p = from.corners[e];
        const Vector3& q = from.corners[(e + 1) % 3];
        const Vector3 ahead = (p + q) * 0.5f - from.centre;
        const auto side = [&](const Vector3& v) { return ahead.x * (v - from.centre).z - ahead.z * (v - from.centre).x; };
        return side(p) > side(q) ? NavPortal{p, q} : NavPortal{q, p};
    }
    return {from.centre, from.centre};  // not reached: corridor steps always share an edge
}

// The pulled string keeps to the corridor, so it also bends round inner vertices that are no
// obstacle; each corner is linked straight to the farthest later corner in sight.
std::vector<Vector3> Shortcut(NavMeshWorld& world, const std::vector<Vector3>& corners, int areaMask) {
    if (corners.size() < 3) return corners;
    std::vector<Vector3> out{corners.front()};
    size_t i = 0;
    while (i + 1 < corners.size()) {
        size_t j = corners.size() - 1;
        while (j > i + 1 && !world.Visible(corners[i], corners[j], areaMask)) --j;
        out.push_back(corners[j]);
        i = j;
    }
    return out;
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavMeshWorld& world = Engine::Get().Service<NavMeshWorld>();
    const NavPoint found = world.Nearest(sourcePosition, maxDistance, areaMask);
    hit = NavMeshHit{};
    if (found.triangle < 0) return false;
    hit.hit = true;
    hit.position = found.position;
    hit.distance = found.distance;
    hit.mask = world.triangles()[static_cast<size_t>(found.triangle)].areaBit;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    NavMeshWorld& world = Engine::Get().Service<NavMeshWorld>();
    const NavPoint start = world.Nearest(sourcePosition, kPathEndSnapDistance, areaMask);
    const NavPoint end = world.Nearest(targetPosition, kPathEndSnapDistance, areaMask);
    if (start.triangle < 0 || end.triangle < 0) return false;
    const std::vector<int> corridor = world.Corridor(start, end, areaMask);
    if (corridor.empty()) return false;
    const auto& triangles = world.triangles();
    std::vector<NavPortal> portals;
    for (size_t i = 0; i + 1 < corridor.size(); ++i)
        portals.push_back(SharedEdge(triangles[static_cast<size_t>(corridor[i])], corridor[i + 1]));
    path.corners = Shortcut(world, PullString(start.position, end.position, portals), areaMask);
    path.status = NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
