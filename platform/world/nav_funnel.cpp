#include "platform/world/nav_funnel.h"

namespace engine {

namespace {

// Seen from above with x to the right and z ahead: above 0 when b lies to the left of a.
float Cross(const Vector3& a, const Vector3& b) { return a.x * b.z - a.z * b.x; }

bool SamePoint(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-12f; }

}  // namespace

std::vector<Vector3> PullString(const Vector3& start, const Vector3& end, const std::vector<NavPortal>& portals) {
    std::vector<NavPortal> gates;
    gates.reserve(portals.size() + 2);
    gates.push_back({start, start});
    gates.insert(gates.end(), portals.begin(), portals.end());
    gates.push_back({end, end});

    std::vector<Vector3> corners{start};
    Vector3 apex = start, left = start, right = start;
    size_t apex_index = 0, left_index = 0, right_index = 0;
    for (size_t i = 1; i < gates.size(); ++i) {
        const Vector3& next_left = gates[i].left;
        const Vector3& next_right = gates[i].right;

        // The right side narrows the funnel when the new point is on or inside it.
        if (Cross(right - apex, next_right - apex) >= 0) {
            if (SamePoint(apex, right) || Cross(left - apex, next_right - apex) < 0) {
                right = next_right;
                right_index = i;
            } else {
                // It crossed the left side: the left point is a corner of the path.
                if (!SamePoint(corners.back(), left)) corners.push_back(left);
                apex = left;
                apex_index = left_index;
                right = left = apex;
                right_index = left_index = apex_index;
                i = apex_index;
                continue;
            }
        }
        if (Cross(left - apex, next_left - apex) <= 0) {
            if (SamePoint(apex, left) || Cross(right - apex, next_left - apex) > 0) {
                left = next_left;
                left_index = i;
            } else {
                if (!SamePoint(corners.back(), right)) corners.push_back(right);
                apex = right;
                apex_index = right_index;
                left = right = apex;
                left_index = right_index = apex_index;
                i = apex_index;
                continue;
            }
        }
    }
    if (!SamePoint(corners.back(), end)) corners.push_back(end);
    return corners;
}

}  // namespace engine
