#include <gtest/gtest.h>

#include <memory>

#include "platform/physics/mesh_collider.h"
#include "tests/platform/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::Mesh;
using engine::MeshCollider;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

// A 4 × 4 square of 2 × 2 quads at height 0, with a tent peak in the middle vertex.
std::shared_ptr<Mesh> Sheet() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    for (int z = 0; z < 3; ++z)
        for (int x = 0; x < 3; ++x) vertices.push_back({x * 2.0f - 2, 0, z * 2.0f - 2});
    mesh->SetVertices(vertices);
    std::vector<int> indices;
    for (int z = 0; z < 2; ++z)
        for (int x = 0; x < 2; ++x) {
            const int i = z * 3 + x;
            indices.insert(indices.end(), {i, i + 3, i + 1, i + 1, i + 3, i + 4});
        }
    mesh->SetIndices(indices, engine::MeshTopology::Triangles, 0);
    return mesh;
}

float HeightAt(float x, float z) {
    RaycastHit hit;
    if (!Physics::Raycast({x, 10, z}, {0, -1, 0}, hit)) return -100;
    return hit.point.y;
}

class MeshColliderTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MeshColliderTest, FollowsItsMeshAfterTheVerticesChange) {
    auto mesh = Sheet();
    auto* collider = engine::GameObject::Create("Sheet")->AddComponent<MeshCollider>();
    collider->SetConvex(GetParam());
    collider->SetSharedMesh(mesh);
    EXPECT_NEAR(HeightAt(0.5f, 0.5f), 0, 2e-2f);

    // Lift the whole sheet by 1 and the middle vertex by 2 more.
    std::vector<Vector3> vertices = mesh->vertices();
    for (Vector3& v : vertices) v.y += 1;
    vertices[4].y += 2;
    mesh->SetVertices(vertices);
    EXPECT_NEAR(HeightAt(0.5f, 0.5f), 0, 2e-2f);  // not until the mesh is set again
    collider->SetSharedMesh(mesh);
    EXPECT_NEAR(HeightAt(0, 0), 3, 2e-2f);
    EXPECT_NEAR(HeightAt(-2, -2), 1, 2e-2f);
    EXPECT_NEAR(collider->bounds().max().y, 3, 1e-4f);

    collider->SetSharedMesh(nullptr);
    EXPECT_EQ(HeightAt(0, 0), -100);
    collider->SetSharedMesh(mesh);
    EXPECT_NEAR(HeightAt(0, 0), 3, 2e-2f);
}

INSTANTIATE_TEST_SUITE_P(TrianglesAndHull, MeshColliderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Convex" : "Triangles"; });

TEST_F(PhysicsTest, ConvexMeshOnABodyRestsOnATriangleMesh) {
    auto ground = Sheet();
    auto* floor = engine::GameObject::Create("Floor")->AddComponent<MeshCollider>();
    floor->SetSharedMesh(ground);

    auto cube = std::make_shared<Mesh>();
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) corners.push_back({(i & 1) - 0.5f, ((i >> 1) & 1) - 0.5f, ((i >> 2) & 1) - 0.5f});
    cube->SetVertices(corners);
    engine::GameObject* go = engine::GameObject::Create("Cube");
    go->transform().SetPosition({0.5f, 2, 0.5f});
    auto* hull = go->AddComponent<MeshCollider>();
    hull->SetConvex(true);
    hull->SetSharedMesh(cube);
    auto* body = go->AddComponent<engine::Rigidbody>();
    Steps(100);
    EXPECT_NEAR(body->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(hull->ClosestPoint({0.5f, 5, 0.5f}).y, body->position().y + 0.5f, 0.05f);

    // The body's own mesh grows to twice the size: set again, the body stands on the bigger hull.
    for (Vector3& v : corners) v *= 2;
    cube->SetVertices(corners);
    hull->SetSharedMesh(cube);
    Steps(100);
    EXPECT_NEAR(body->position().y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace physics_test
