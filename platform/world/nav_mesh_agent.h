#pragma once
// Keeps a path from its object's position to a destination over the walkable areas. The path is
// worked out again when asked for after the object or the walkable areas moved. The agent does not
// move its object; code that wants the route (a guide line) reads the corners.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"
#include "platform/world/nav_mesh.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    int areaMask = NavMesh::AllAreas;

    // Sets the destination; true when a path to it exists now.
    bool SetDestination(const Vector3& target);
    // The destination set last (the object's position when none is set).
    Vector3 destination() const;
    // Forgets the destination and the path.
    void ResetPath();

    // A complete path exists to the destination, and the agent is enabled on an active object.
    bool hasPath();
    const NavMeshPath& path();

private:
    void Refresh();

    bool has_destination_ = false;
    Vector3 destination_;
    NavMeshPath path_;
    // What the path was worked out from.
    bool computed_ = false;
    uint64_t computed_world_version_ = 0;
    uint64_t computed_nav_revision_ = 0;
    int computed_mask_ = 0;
};

}  // namespace engine
