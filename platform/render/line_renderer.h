#pragma once
// A polyline drawn through a list of points (the guide line to a target), with a width at each end.
#include <vector>

#include "platform/math/vector3.h"
#include "platform/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; a negative count is treated as 0.
    void SetPositionCount(int count);
    // An index outside [0, positionCount) is reported and ignored (reads give the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth = 1;
    float endWidth = 1;
    bool useWorldSpace = true;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
