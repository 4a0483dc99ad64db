#include "platform/physics/mesh_collider.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/bullet_math.h"
#include "platform/math/triangle.h"

namespace engine {

namespace {

constexpr float kHullMargin = 0.01f;
// Hulls of more points than this are reduced to their corner points, which keeps contacts cheap.
constexpr int kHullPointsKeptAsIs = 64;

// The scaled copy of a mesh's triangles that a triangle shape reads.
struct TriangleData {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> indices;     // three per triangle
    btTriangleIndexVertexArray array;

    void Expose() {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
        part.m_numVertices = static_cast<int>(vertices.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * static_cast<int>(sizeof(float));
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        array.addIndexedMesh(part, PHY_INTEGER);
    }
};

// A triangle shape that owns the data it reads (the data is built before the tree).
struct TriangleDataHolder {
    std::unique_ptr<TriangleData> data;
};
class OwnedTriangleMeshShape : private TriangleDataHolder, public btBvhTriangleMeshShape {
public:
    explicit OwnedTriangleMeshShape(std::unique_ptr<TriangleData> triangles)
        : TriangleDataHolder{std::move(triangles)}, btBvhTriangleMeshShape(&data->array, true, true) {}
    TriangleData& triangles() { return *data; }
};

void ScaledVertices(const Mesh& mesh, const Vector3& scale, std::vector<float>& out) {
    out.clear();
    out.reserve(mesh.vertices().size() * 3);
    for (const Vector3& v : mesh.vertices()) {
        out.push_back(v.x * scale.x);
        out.push_back(v.y * scale.y);
        out.push_back(v.z * scale.z);
    }
}

void TriangleIndices(const Mesh& mesh, std::vector<int>& out) {
    out.clear();
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        if (mesh.GetTopology(i) != MeshTopology::Triangles) continue;
        const std::vector<int>& indices = mesh.GetIndices(i);
        out.insert(out.end(), indices.begin(), indices.begin() + static_cast<long>(indices.size() / 3 * 3));
    }
}

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    MarkShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
    if (!mesh_ || mesh_->vertexCount() == 0) return nullptr;
    if (convex_) {
        std::vector<float> points;
        ScaledVertices(*mesh_, scale, points);
        auto hull = std::make_unique<btConvexHullShape>(points.data(), mesh_->vertexCount(),
                                                        static_cast<int>(3 * sizeof(float)));
        if (mesh_->vertexCount() > kHullPointsKeptAsIs) hull->optimizeConvexHull();
        hull->setMargin(kHullMargin);
        hull->recalcLocalAabb();
        return hull;
    }
    auto data = std::make_unique<TriangleData>();
    TriangleIndices(*mesh_, data->indices);
    if (data->indices.empty()) return nullptr;
    ScaledVertices(*mesh_, scale, data->vertices);
    data->Expose();
    return std::make_unique<OwnedTriangleMeshShape>(std::move(data));
}

bool MeshCollider::RefitShape(btCollisionShape& shape, const Vector3& scale) {
    if (convex_ || !mesh_ || shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
    auto& owned = static_cast<OwnedTriangleMeshShape&>(shape);
    TriangleData& data = owned.triangles();
    if (static_cast<size_t>(mesh_->vertexCount()) * 3 != data.vertices.size()) return false;
    std::vector<int> indices;
    TriangleIndices(*mesh_, indices);
    if (indices != data.indices) return false;
    ScaledVertices(*mesh_, scale, data.vertices);
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (size_t i = 0; i < data.vertices.size(); i += 3) {
        const btVector3 v(data.vertices[i], data.vertices[i + 1], data.vertices[i + 2]);
        low.setMin(v);
        high.setMax(v);
    }
    const btVector3 pad(owned.getMargin(), owned.getMargin(), owned.getMargin());
    owned.refitTree(low - pad, high + pad);
    return true;
}

Vector3 MeshCollider::ClosestPointLocal(const Vector3& point, const Vector3& scale) const {
    if (!mesh_ || mesh_->vertexCount() == 0) return point;
    const auto* hull = convex_ ? dynamic_cast<const btConvexHullShape*>(builtShape()) : nullptr;
    if (hull) {
        btSphereShape probe(0);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector detector(hull, &probe, &simplex, &penetration);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA.setIdentity();
        input.m_transformB.setIdentity();
        input.m_transformB.setOrigin(bullet::ToBt(point));
        btPointCollector result;
        detector.getClosestPoints(input, result, nullptr);
        if (!result.m_hasResult || result.m_distance <= 0) return point;  // inside the hull
        return bullet::FromBt(result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance);
    }
    std::vector<int> indices;
    TriangleIndices(*mesh_, indices);
    const auto& vertices = mesh_->vertices();
    Vector3 best = Vector3::Scale(vertices.front(), scale);
    float best_distance = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 candidate = ClosestPointOnTriangle(point, Vector3::Scale(vertices[static_cast<size_t>(indices[i])], scale),
                                                    Vector3::Scale(vertices[static_cast<size_t>(indices[i + 1])], scale),
                                                    Vector3::Scale(vertices[static_cast<size_t>(indices[i + 2])], scale));
        const float distance = (candidate - point).SqrMagnitude();
        if (distance < best_distance) {
            best_distance = distance;
            best = candidate;
        }
    }
    return best;
}

Bounds MeshCollider::LocalBounds(const Vector3& scale) const {
    Bounds box;
    if (!mesh_ || mesh_->vertexCount() == 0) return box;
    const Vector3 first = Vector3::Scale(mesh_->vertices().front(), scale);
    box.SetMinMax(first, first);
    for (const Vector3& v : mesh_->vertices()) box.Encapsulate(Vector3::Scale(v, scale));
    return box;
}

float MeshCollider::Volume(const Vector3& scale) const {
    const Vector3 size = LocalBounds(scale).size();
    return size.x * size.y * size.z;
}

}  // namespace engine
