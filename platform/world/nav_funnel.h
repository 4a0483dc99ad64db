#pragma once
// String pulling: the shortest line from start to end through a chain of portals (the edges shared
// by consecutive triangles of a corridor), as its corner points. Worked out seen from above (on x
// and z); the corners keep the heights of the portal ends they sit on.
#include <vector>

#include "platform/math/vector3.h"

namespace engine {

struct NavPortal {
    Vector3 left;   // seen in the direction of travel
    Vector3 right;
};

// start and end are included as the first and last corners (once when they coincide).
std::vector<Vector3> PullString(const Vector3& start, const Vector3& end, const std::vector<NavPortal>& portals);

}  // namespace engine
