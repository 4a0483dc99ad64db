#include "platform/world/nav_mesh_world.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <string>
#include <tuple>

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/world/nav_mesh_area.h"
#include "platform/math/triangle.h"

namespace engine {

namespace {

// Vertices closer than this are one vertex when triangles are linked, so areas placed edge to edge
// join up.
constexpr float kWeldDistance = 0.001f;

// The point of edge a-b where a route from `from` to `goal` bent once on it is shortest. The length
// is convex along the edge, so a ternary search finds it.
Vector3 CheapestCrossing(const Vector3& from, const Vector3& goal, const Vector3& a, const Vector3& b) {
    const auto length = [&](float s) {
        const Vector3 p = Vector3::LerpUnclamped(a, b, s);
        return Vector3::Distance(from, p) + Vector3::Distance(p, goal);
    };
    float lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (length(m1) < length(m2)) hi = m2;
        else lo = m1;
    }
    return Vector3::LerpUnclamped(a, b, (lo + hi) * 0.5f);
}

// Seen from above (x, z): above 0 when b lies to the left of a.
float Cross2(const Vector3& a, const Vector3& b) { return a.x * b.z - a.z * b.x; }

// Whether p lies inside or on triangle t, seen from above.
bool ContainsFromAbove(const NavTriangle& t, const Vector3& p, float tolerance) {
    float sign = 0;
    for (size_t e = 0; e < 3; ++e) {
        const Vector3 edge = t.corners[(e + 1) % 3] - t.corners[e];
        const float length = std::sqrt(edge.x * edge.x + edge.z * edge.z);
        if (length < 1e-9f) continue;
        const float side = Cross2(edge, p - t.corners[e]) / length;  // signed distance from the edge line
        if (std::fabs(side) <= tolerance) continue;
        if (sign == 0) sign = side;
        else if ((side > 0) != (sign > 0)) return false;
    }
    return true;
}

using WeldKey = std::tuple<long long, long long, long long>;

WeldKey Weld(const Vector3& v) {
    return {std::llround(v.x / kWeldDistance), std::llround(v.y / kWeldDistance), std::llround(v.z / kWeldDistance)};
}

}  // namespace

void NavMeshWorld::Register(NavMeshArea& area) {
    if (std::find(areas_.begin(), areas_.end(), &area) == areas_.end()) areas_.emplace_back(&area);
}

void NavMeshWorld::Unregister(NavMeshArea& area) {
    std::erase_if(areas_, [&](const Ref<NavMeshArea>& a) { return !a || a.get() == &area; });
}

const std::vector<NavTriangle>& NavMeshWorld::triangles() {
    RebuildIfChanged();
    return triangles_;
}

uint64_t NavMeshWorld::revision() {
    RebuildIfChanged();
    return revision_;
}

std::vector<NavMeshWorld::AreaStamp> NavMeshWorld::CurrentStamps() {
    std::erase_if(areas_, [](const Ref<NavMeshArea>& a) { return !a; });
    std::vector<AreaStamp> stamps;
    for (const auto& ref : areas_) {
        const NavMeshArea* a = ref.get();
        if (!a->isActiveAndEnabled()) continue;
        stamps.push_back({a, a->revision(), a->transform().WorldVersion(), a->area});
    }
    return stamps;
}

void NavMeshWorld::RebuildIfChanged() {
    std::vector<AreaStamp> stamps = CurrentStamps();
    if (built_ && stamps == built_from_) return;
    built_from_ = std::move(stamps);
    built_ = true;
    Rebuild();
}

void NavMeshWorld::Rebuild() {
    triangles_.clear();
    for (const AreaStamp& stamp : built_from_) {
        const NavMeshArea& area = *stamp.area;
        int bit = 0;
        if (area.area >= 0 && area.area < NavMeshArea::kAreaCount) {
            bit = static_cast<int>(1u << area.area);
        } else {
            Log::Warning("NavMeshArea '" + area.gameObject().name() + "': area " + std::to_string(area.area) +
                         " is outside 0.." + std::to_string(NavMeshArea::kAreaCount - 1) +
                         "; its triangles match no area mask");
        }
        const Transform& t = area.transform();
        const auto& v = area.vertices();
        const auto& idx = area.indices();
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            NavTriangle tri;
            for (size_t k = 0; k < 3; ++k) tri.corners[k] = t.TransformPoint(v[static_cast<size_t>(idx[i + k])]);
            tri.areaBit = bit;
            tri.centre = (tri.corners[0] + tri.corners[1] + tri.corners[2]) / 3.0f;
            triangles_.push_back(tri);
        }
    }
    Link();
    ++revision_;
}

void NavMeshWorld::Link() {
    std::map<WeldKey, int> vertex_ids;
    auto id = [&](const Vector3& v) {
        auto [it, inserted] = vertex_ids.emplace(Weld(v), static_cast<int>(vertex_ids.size()));
        return it->second;
    };
    // The first triangle and edge seen on each welded edge; a second triangle links to it.
    std::map<std::pair<int, int>, std::pair<int, int>> open_edges;
    for (size_t t = 0; t < triangles_.size(); ++t) {
        NavTriangle& tri = triangles_[t];
        for (int e = 0; e < 3; ++e) {
            int a = id(tri.corners[static_cast<size_t>(e)]);
            int b = id(tri.corners[static_cast<size_t>((e + 1) % 3)]);
            if (a == b) continue;  // a collapsed edge joins nothing
            const std::pair<int, int> key = std::minmax(a, b);
            auto [it, inserted] = open_edges.emplace(key, std::make_pair(static_cast<int>(t), e));
            if (inserted) continue;
            auto& [other, other_edge] = it->second;
            if (other < 0) continue;  // a third triangle on one edge stays unlinked
            tri.neighbours[static_cast<size_t>(e)] = other;
            triangles_[static_cast<size_t>(other)].neighbours[static_cast<size_t>(other_edge)] = static_cast<int>(t);
            other = -1;
        }
    }
}

NavPoint NavMeshWorld::Nearest(const Vector3& point, float maxDistance, int areaMask) {
    RebuildIfChanged();
    NavPoint best;
    if (!(maxDistance >= 0)) return best;  // also refuses NaN
    float best_distance2 = maxDistance * maxDistance;
    for (size_t t = 0; t < triangles_.size(); ++t) {
        const NavTriangle& tri = triangles_[t];
        if ((tri.areaBit & areaMask) == 0) continue;
        const Vector3 q = ClosestPointOnTriangle(point, tri.corners[0], tri.corners[1], tri.corners[2]);
        const float d2 = (q - point).SqrMagnitude();
        if (d2 <= best_distance2) {
            best_distance2 = d2;
            best.triangle = static_cast<int>(t);
            best.position = q;
        }
    }
    if (best.triangle >= 0) best.distance = std::sqrt(best_distance2);
    return best;
}

std::vector<int> NavMeshWorld::Corridor(const NavPoint& from, const NavPoint& to, int areaMask) {
    RebuildIfChanged();
    const int count = static_cast<int>(triangles_.size());
    if (from.triangle < 0 || to.triangle < 0 || from.triangle >= count || to.triangle >= count) return {};
    const auto passable = [&](int t) { return (triangles_[static_cast<size_t>(t)].areaBit & areaMask) != 0; };
    if (!passable(from.triangle) || !passable(to.triangle)) return {};

    const Vector3& goal = to.position;
    std::vector<float> cost(static_cast<size_t>(count), std::numeric_limits<float>::infinity());
    std::vector<Vector3> entry(static_cast<size_t>(count));  // where the best route enters each triangle
    std::vector<int> came_from(static_cast<size_t>(count), -1);
    using Open = std::pair<float, int>;  // estimated total, triangle
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    const size_t start = static_cast<size_t>(from.triangle);
    cost[start] = 0;
    entry[start] = from.position;
    open.emplace(Vector3::Distance(from.position, goal), from.triangle);
    while (!open.empty()) {
        const auto [estimate, t] = open.top();
        open.pop();
        if (t == to.triangle) break;
        const size_t ti = static_cast<size_t>(t);
        if (estimate > cost[ti] + Vector3::Distance(entry[ti], goal) + 1e-4f) continue;  // a stale entry
        const NavTriangle& tri = triangles_[ti];
        for (size_t e = 0; e < 3; ++e) {
            const int n = tri.neighbours[e];
            if (n < 0 || !passable(n)) continue;
            const size_t ni = static_cast<size_t>(n);
            const Vector3 crossing = CheapestCrossing(entry[ti], goal, tri.corners[e], tri.corners[(e + 1) % 3]);
            const float g = cost[ti] + Vector3::Distance(entry[ti], crossing);
            if (g >= cost[ni]) continue;
            cost[ni] = g;
            entry[ni] = crossing;
            came_from[ni] = t;
            open.emplace(g + Vector3::Distance(crossing, goal), n);
        }
    }
    if (from.triangle != to.triangle && came_from[static_cast<size_t>(to.triangle)] < 0) return {};
    std::vector<int> corridor;
    for (int t = to.triangle; t >= 0; t = t == from.triangle ? -1 : came_from[static_cast<size_t>(t)])
        corridor.push_back(t);
    std::reverse(corridor.begin(), corridor.end());
    return corridor;
}

int NavMeshWorld::TriangleAlong(const Vector3& point, const Vector3& direction, int areaMask) const {
    const Vector3 probe = point + direction * kOnMesh;
    for (size_t t = 0; t < triangles_.size(); ++t) {
        const NavTriangle& tri = triangles_[t];
        if ((tri.areaBit & areaMask) == 0) continue;
        const Vector3 q = ClosestPointOnTriangle(point, tri.corners[0], tri.corners[1], tri.corners[2]);
        if ((q - point).SqrMagnitude() <= kOnMesh * kOnMesh && ContainsFromAbove(tri, probe, 1e-6f))
            return static_cast<int>(t);
    }
    return -1;
}

bool NavMeshWorld::Visible(const Vector3& from, const Vector3& to, int areaMask) {
    RebuildIfChanged();
    constexpr float kStep = 1e-5f;  // line parameters closer than this are one place
    const Vector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    if (length < kOnMesh) return TriangleAlong(from, {}, areaMask) >= 0;
    const Vector3 direction = d / length;
    const auto passable = [&](int t) { return t >= 0 && (triangles_[static_cast<size_t>(t)].areaBit & areaMask) != 0; };

    int current = TriangleAlong(from, direction, areaMask);
    float along = 0;  // how far the walk has come, 0 at `from` to 1 at `to`
    for (size_t steps = 0; current >= 0 && steps <= triangles_.size(); ++steps) {
        const NavTriangle& tri = triangles_[static_cast<size_t>(current)];
        if (ContainsFromAbove(tri, to, 1e-5f)) return true;
        // Where the line leaves this triangle: the first edge it meets ahead.
        float exit = std::numeric_limits<float>::infinity();
        int across = -1;
        for (size_t e = 0; e < 3; ++e) {
            const Vector3& p = tri.corners[e];
            const Vector3 edge = tri.corners[(e + 1) % 3] - p;
            const float denominator = Cross2(d, edge);
            if (std::fabs(denominator) < 1e-12f) continue;  // runs along the edge
            const Vector3 w = p - from;
            const float t = Cross2(w, edge) / denominator;
            const float s = Cross2(w, d) / denominator;
            if (t <= along + kStep || s < -kStep || s > 1 + kStep || t >= exit) continue;
            exit = t;
            across = tri.neighbours[e];
        }
        if (!std::isfinite(exit)) return false;
        const Vector3 leaving = from + d * exit;
        bool at_corner = false;
        for (const Vector3& corner : tri.corners) {
            const Vector3 gap = corner - leaving;
            at_corner = at_corner || gap.x * gap.x + gap.z * gap.z < kOnMesh * kOnMesh;
        }
        // Through a corner the line may go on into any triangle round it, or off the mesh.
        current = at_corner ? TriangleAlong(leaving, direction, areaMask) : (passable(across) ? across : -1);
        along = exit;
    }
    return false;
}

}  // namespace engine
