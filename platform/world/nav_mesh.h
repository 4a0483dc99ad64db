#pragma once
// Navigation queries over the walkable areas that content declares (NavMeshArea): the nearest
// walkable point within a radius, and paths as corner points.
#include <vector>

#include "platform/math/vector3.h"

namespace engine {

struct NavMeshHit {
    bool hit = false;
    Vector3 position;
    float distance = 0;
    int mask = 0;  // the area bit of the triangle found
};

enum class NavMeshPathStatus { PathComplete, PathInvalid };

struct NavMeshPath {
    std::vector<Vector3> corners;  // from the start to the end, both included
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // How far the ends of a path may lie from the walkable areas; they are moved onto them.
    static constexpr float kPathEndSnapDistance = 4.0f;

    // The walkable point nearest to sourcePosition, on an area of the mask, no farther than
    // maxDistance. False (and hit.hit false) when there is none.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // The shortest path over areas of the mask; false and an invalid path when an end is not near
    // the walkable areas or the two ends are not connected.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
};

}  // namespace engine
