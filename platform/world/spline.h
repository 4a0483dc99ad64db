#pragma once
// A smooth curve through control points (Catmull-Rom), kept in the object's local space and
// evaluated in world space. Percent runs from 0 at the first point to 1 at the last, each segment
// between neighbouring points taking an equal share. Projection finds the percent and position of
// the curve point nearest to a world point, within a percent range.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector3.h"

namespace engine {

struct SplineSample {
    Vector3 position;
    Vector3 forward;  // unit direction of travel; the object's forward where the curve has none
    double percent = 0;
};

class Spline : public Component {
public:
    // Local-space control points; the curve passes through each of them.
    void SetPoints(std::vector<Vector3> points);
    const std::vector<Vector3>& points() const { return points_; }

    // The curve at a percent (clamped to 0..1). A spline without points gives its own position.
    SplineSample Evaluate(double percent) const;
    // The curve point nearest to worldPoint with a percent between from and to.
    SplineSample Project(const Vector3& worldPoint, double from = 0.0, double to = 1.0) const;

private:
    int SegmentCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
    struct Segment {
        Vector3 p0, p1, p2, p3;  // the segment runs from p1 to p2
        float t = 0;             // where the percent falls on it
    };
    // Needs at least two points.
    Segment Locate(double percent) const;
    Vector3 LocalPosition(double percent) const;
    Vector3 LocalDerivative(double percent) const;
    // World positions at evenly spaced percents, rebuilt when the points or the object moved.
    const std::vector<Vector3>& Samples() const;

    std::vector<Vector3> points_;
    uint64_t points_revision_ = 0;
    mutable std::vector<Vector3> samples_;
    mutable bool samples_built_ = false;
    mutable uint64_t samples_points_revision_ = 0;
    mutable uint64_t samples_world_version_ = 0;
};

}  // namespace engine
