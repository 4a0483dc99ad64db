#pragma once
// Walkable ground that content declares for navigation: triangles in the object's local space,
// belonging to one area (0 to 31). They count while the component is enabled on an active object
// and follow the object when it moves.
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

namespace engine {

class NavMeshArea : public Behaviour {
public:
    static constexpr int kWalkable = 0;
    static constexpr int kAreaCount = 32;

    // Queries pass a mask with one bit per area; an area outside 0..31 matches no mask.
    int area = kWalkable;

    // Three indices into vertices per triangle. Throws std::invalid_argument, changing nothing,
    // when the index count is not a multiple of three or an index is out of range.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // Counts the changes of the triangles.
    uint64_t revision() const { return revision_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    uint64_t revision_ = 0;
};

}  // namespace engine
