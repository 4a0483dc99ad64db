#pragma once
// One lane of the road network: a centre line driven from its first point to its last, a speed
// limit, and the lanes a car may turn into at its end (or back to its start for a loop).
#include <vector>

#include "platform/math/vector3.h"

namespace engine::traffic {

struct TrafficLane {
    std::vector<Vector3> points;
    float speedLimit = 50;  // km/h
    bool loop = false;
    std::vector<int> next;  // indices of lanes that continue this one

    float length() const;
    // The point `distance` metres along the lane (clamped to its ends, wrapped for a loop).
    Vector3 PointAt(float distance) const;
    // Unit direction of travel there.
    Vector3 DirectionAt(float distance) const;
    // How far along the lane the point nearest to `position` lies.
    float Project(const Vector3& position) const;
    float Wrap(float distance) const;

private:
    int SegmentCount() const;
    Vector3 SegmentEnd(int segment) const;
};

}  // namespace engine::traffic
