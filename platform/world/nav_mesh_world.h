#pragma once
// The walkable triangles of every enabled NavMeshArea, in world space, with the links between
// triangles that share an edge. Rebuilt on the next query after an area changed, moved, was
// enabled or disabled. Queries: the nearest walkable point, and the chain of triangles from one
// triangle to another (A* over triangle centres).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace engine {

class NavMeshArea;

struct NavTriangle {
    std::array<Vector3, 3> corners;
    int areaBit = 0;  // 1 << area; 0 when the area is outside 0..31
    // The triangle across edge (0,1), (1,2) and (2,0), or -1.
    std::array<int, 3> neighbours{-1, -1, -1};
    Vector3 centre;
};

struct NavPoint {
    int triangle = -1;  // -1 when nothing was found
    Vector3 position;
    float distance = 0;
};

class NavMeshWorld final : public EngineService {
public:
    void Register(NavMeshArea& area);
    void Unregister(NavMeshArea& area);

    const std::vector<NavTriangle>& triangles();
    // Changes whenever the triangles are rebuilt.
    uint64_t revision();

    // The nearest point on a triangle of the mask within maxDistance of point.
    NavPoint Nearest(const Vector3& point, float maxDistance, int areaMask);
    // Triangles from `from` to `to` through triangles of the mask, both included; empty when `to`
    // cannot be reached. The search measures each step from where the route crosses into a
    // triangle, so it prefers corridors that let the route run straight from start to goal.
    std::vector<int> Corridor(const NavPoint& from, const NavPoint& to, int areaMask);

    // True when the straight line from `from` to `to`, seen from above, runs over triangles of the
    // mask all the way: from the triangle where it leaves `from` (a point on the mesh) across
    // shared edges to the triangle holding `to`.
    bool Visible(const Vector3& from, const Vector3& to, int areaMask);

private:
    struct AreaStamp {
        const NavMeshArea* area;
        uint64_t revision;
        uint64_t worldVersion;
        int areaIndex;
        bool operator==(const AreaStamp&) const = default;
    };
    // How close a point must be to a triangle to stand on it.
    static constexpr float kOnMesh = 1e-3f;
    // A triangle of the mask that touches point and holds the point a step along direction (seen
    // from above), or -1.
    int TriangleAlong(const Vector3& point, const Vector3& direction, int areaMask) const;
    std::vector<AreaStamp> CurrentStamps();
    void RebuildIfChanged();
    void Rebuild();
    void Link();

    std::vector<Ref<NavMeshArea>> areas_;
    std::vector<AreaStamp> built_from_;
    bool built_ = false;
    std::vector<NavTriangle> triangles_;
    uint64_t revision_ = 0;
};

}  // namespace engine
