#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <variant>
#include <stdexcept>

#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

// A unit cube built the way exporters do it: 4 own vertices per face (24 in all), so corners
// that share a position still belong to different faces. Faces wind clockwise seen from outside.
Mesh MakeCube() {
    struct Face {
        Vector3 normal, u, v;
    };
    const Face faces[] = {
        {Vector3::forward(), Vector3::left(), Vector3::up()},  {Vector3::back(), Vector3::right(), Vector3::up()},
        {Vector3::right(), Vector3::forward(), Vector3::up()}, {Vector3::left(), Vector3::back(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::forward()}, {Vector3::down(), Vector3::right(), Vector3::back()},
    };
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (const Face& f : faces) {
        const int first = static_cast<int>(vertices.size());
        const Vector3 centre = f.normal * 0.5f;
        vertices.push_back(centre - f.u * 0.5f - f.v * 0.5f);
        vertices.push_back(centre - f.u * 0.5f + f.v * 0.5f);
        vertices.push_back(centre + f.u * 0.5f + f.v * 0.5f);
        vertices.push_back(centre + f.u * 0.5f - f.v * 0.5f);
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    Mesh mesh;
    mesh.SetName("cube");
    mesh.SetVertices(vertices);
    mesh.SetIndices(indices, MeshTopology::Triangles, 0);
    return mesh;
}

TEST(MeshTest, RecalculateNormalsKeepsHardEdges) {
    Mesh cube = MakeCube();
    ASSERT_EQ(cube.vertexCount(), 24);
    cube.RecalculateNormals();
    ASSERT_EQ(cube.normals().size(), 24u);
    for (int face = 0; face < 6; ++face) {
        // Every vertex of a face points straight out of it, not diagonally out of the corner.
        const Vector3 centre = (cube.vertices()[face * 4] + cube.vertices()[face * 4 + 2]) * 0.5f;
        const Vector3 outward = centre.Normalized();
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_VEC_NEAR(cube.normals()[face * 4 + corner], outward, 1e-5f) << "face " << face;
    }
}

TEST(MeshTest, RecalculateNormalsSmoothsSharedVerticesAndHandlesTinyTriangles) {
    // Two triangles folded along a shared edge; the shared vertices get the average direction.
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, -1}});
    const std::vector<int> indices{0, 1, 2, 0, 3, 1};
    mesh.SetIndices(indices, MeshTopology::Triangles, 0);
    mesh.RecalculateNormals();
    EXPECT_VEC_NEAR(mesh.normals()[2], Vector3::back(), 1e-5f);
    // Vertex 0 sits on both faces, each weighted by its area.
    EXPECT_VEC_NEAR(mesh.normals()[0], Vector3(1, 0, -2).Normalized(), 1e-5f);
    EXPECT_VEC_NEAR(mesh.normals()[3], Vector3(1, 0, -1).Normalized(), 1e-5f);

    // A millimetre-sized triangle still has a direction.
    Mesh tiny;
    tiny.SetVertices({{0, 0, 0}, {0, 1e-4f, 0}, {1e-4f, 0, 0}, {5, 5, 5}});
    const std::vector<int> tri{0, 1, 2};
    tiny.SetIndices(tri, MeshTopology::Triangles, 0);
    tiny.RecalculateNormals();
    EXPECT_VEC_NEAR(tiny.normals()[0], Vector3::back(), 1e-4f);
    EXPECT_EQ(tiny.normals()[3], Vector3::zero());  // used by no triangle
}

TEST(MeshTest, SixteenBitIndicesStopAt65535) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(70000));
    const std::vector<int> high{0, 1, 65536};
    EXPECT_THROW(mesh.SetIndices(high, MeshTopology::Triangles, 0), std::invalid_argument);
    EXPECT_TRUE(mesh.GetIndices(0).empty());  // rejected indices leave the mesh as it was

    const std::vector<int> top{0, 1, 65535};
    EXPECT_NO_THROW(mesh.SetIndices(top, MeshTopology::Triangles, 0));

    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetIndices(high, MeshTopology::Triangles, 0);
    EXPECT_EQ(mesh.GetIndices(0), high);
    EXPECT_THROW(mesh.SetIndexFormat(IndexFormat::UInt16), std::invalid_argument);
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32);
}

TEST(MeshTest, RejectsBrokenInput) {
    Mesh mesh = MakeCube();
    const std::vector<int> two{0, 1};
    const std::vector<int> outside{0, 1, 24};
    const std::vector<int> negative{0, -1, 2};
    const std::vector<Vector2> shortUVs(3);
    const std::vector<Vector3> deltas(24);
    const auto expectInvalid = [](auto&& call) { EXPECT_THROW(call(), std::invalid_argument); };
    expectInvalid([&] { mesh.SetNormals(std::vector<Vector3>(23)); });
    expectInvalid([&] { mesh.SetTangents(std::vector<Vector4>(25)); });
    expectInvalid([&] { mesh.SetColors(std::vector<Color>(1)); });
    expectInvalid([&] { mesh.SetColors(std::vector<Color32>(25)); });
    expectInvalid([&] { mesh.SetBoneWeights(std::vector<BoneWeight>(2)); });
    expectInvalid([&] { mesh.SetUVs(0, shortUVs); });
    expectInvalid([&] { mesh.SetUVs(4, std::span<const Vector2>{}); });
    expectInvalid([&] { mesh.SetIndices(two, MeshTopology::Triangles, 0); });
    expectInvalid([&] { mesh.SetIndices(two, MeshTopology::Quads, 0); });
    expectInvalid([&] { mesh.SetIndices(outside, MeshTopology::Triangles, 0); });
    expectInvalid([&] { mesh.SetIndices(negative, MeshTopology::Triangles, 0); });
    expectInvalid([&] { mesh.SetIndices(two, MeshTopology::Lines, 1); });
    expectInvalid([&] { mesh.GetIndices(-1); });
    expectInvalid([&] { mesh.SetSubMeshCount(-1); });
    expectInvalid([&] { mesh.SetVertices(std::vector<Vector3>(10)); });  // indices reach vertex 23
    expectInvalid([&] { mesh.AddBlendShapeFrame("dent", 1, std::vector<Vector3>(3), {}, {}); });
    expectInvalid([&] { mesh.GetBlendShapeName(0); });
    mesh.AddBlendShapeFrame("dent", 50, deltas, {}, {});
    expectInvalid([&] { mesh.AddBlendShapeFrame("dent", 50, deltas, {}, {}); });  // weights must rise
    expectInvalid([&] { mesh.GetBlendShapeFrameWeight(0, 1); });
    EXPECT_EQ(mesh.vertexCount(), 24);
    EXPECT_EQ(mesh.GetIndices(0).size(), 36u);

    try {
        mesh.SetNormals(std::vector<Vector3>(5));
        ADD_FAILURE() << "five normals for 24 vertices were accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Mesh 'cube': 5 normals for 24 vertices (need 0 or 24)");
    }

    // An index outside names the lowest when it is negative, else the highest.
    const std::pair<std::vector<int>, const char*> badIndices[] = {
        {{0, 30, 2, 24, 25, 1}, "Mesh 'cube': index 30 in submesh 0 is outside the 24 vertices"},
        {{0, 30, -2, -7, 25, 1}, "Mesh 'cube': index -7 in submesh 0 is outside the 24 vertices"},
    };
    for (const auto& [indices, message] : badIndices) {
        // Handing over the largest index found while filling the list changes nothing here.
        const unsigned largest = static_cast<unsigned>(*std::max_element(
            indices.begin(), indices.end(), [](int a, int b) { return unsigned(a) < unsigned(b); }));
        for (const bool withLargest : {false, true}) {
            try {
                if (withLargest) mesh.SetIndices(indices, MeshTopology::Points, 0, largest);
                else mesh.SetIndices(indices, MeshTopology::Points, 0);
                ADD_FAILURE() << message << ": accepted";
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), message);
            }
        }
    }
    EXPECT_EQ(mesh.GetIndices(0).size(), 36u);
}

TEST(MeshTest, SubmeshesKeepTheirOwnTopology) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(4));
    mesh.SetSubMeshCount(3);
    const std::vector<int> quad{0, 1, 2, 3};
    const std::vector<int> strip{0, 1, 2};
    mesh.SetIndices(quad, MeshTopology::Quads, 0);
    mesh.SetIndices(strip, MeshTopology::LineStrip, 2);
    EXPECT_EQ(mesh.GetTopology(0), MeshTopology::Quads);
    EXPECT_EQ(mesh.GetTopology(1), MeshTopology::Triangles);
    EXPECT_EQ(mesh.GetTopology(2), MeshTopology::LineStrip);
    EXPECT_EQ(mesh.GetIndices(2), strip);
    mesh.SetIndices({2, 0, 1}, MeshTopology::Points, 1);
    EXPECT_EQ(mesh.GetLargestIndex(0), 3);
    EXPECT_EQ(mesh.GetLargestIndex(1), 2);
    EXPECT_THROW(mesh.SetIndices({0, 4, 1}, MeshTopology::Points, 1), std::invalid_argument);
    EXPECT_EQ(mesh.GetLargestIndex(1), 2);  // a rejected list leaves the submesh as it was
    mesh.SetIndices({}, MeshTopology::Points, 1);
    EXPECT_EQ(mesh.GetLargestIndex(1), 0);
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(mesh.GetIndices(0), quad);
    // Quads and lines give no normals.
    mesh.RecalculateNormals();
    for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3::zero());
}

TEST(MeshTest, UVChannelsKeepTheirDimension) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(2));
    const std::vector<Vector2> uv0{{0, 1}, {1, 0}};
    const std::vector<Vector4> uv3{{1, 2, 3, 4}, {5, 6, 7, 8}};
    mesh.SetUVs(0, uv0);
    mesh.SetUVs(3, uv3);
    EXPECT_EQ(mesh.GetUVDimension(0), 2);
    EXPECT_EQ(mesh.GetUVDimension(1), 0);
    EXPECT_EQ(mesh.GetUVDimension(3), 4);

    std::vector<Vector2> out2{{9, 9}};
    mesh.GetUVs(0, out2);
    EXPECT_EQ(out2, uv0);
    std::vector<Vector4> out4;
    mesh.GetUVs(0, out4);
    EXPECT_EQ(out4[1], Vector4(1, 0, 0, 0));
    std::vector<Vector3> out3;
    mesh.GetUVs(3, out3);
    EXPECT_EQ(out3[1], Vector3(5, 6, 7));
    mesh.GetUVs(1, out3);
    EXPECT_TRUE(out3.empty());

    mesh.SetUVs(0, std::span<const Vector3>{});
    EXPECT_EQ(mesh.GetUVDimension(0), 0);
}

TEST(MeshTest, MovedListsAreTakenOverWithoutACopy) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(3));
    std::vector<int> indices{0, 1, 2};
    const int* indexData = indices.data();
    mesh.SetIndices(std::move(indices), MeshTopology::Triangles, 0);
    EXPECT_EQ(mesh.GetIndices(0).data(), indexData);

    // Each set is kept at the width it was given in, in the very list that was handed over.
    std::vector<Vector2> uv0(3, {0.5f, 1});
    const Vector2* uv0Data = uv0.data();
    mesh.SetUVs(0, std::move(uv0));
    std::vector<Vector3> uv1(3, {1, 2, 3});
    const Vector3* uv1Data = uv1.data();
    mesh.SetUVs(1, std::move(uv1));
    EXPECT_EQ(std::get<std::span<const Vector2>>(mesh.storedUVs(0)).data(), uv0Data);
    EXPECT_EQ(std::get<std::span<const Vector3>>(mesh.storedUVs(1)).data(), uv1Data);
    EXPECT_TRUE(std::get<std::span<const Vector2>>(mesh.storedUVs(2)).empty());  // unset

    // A rejected list leaves what the mesh held.
    EXPECT_THROW(mesh.SetIndices(std::vector<int>{0, 1, 3}, MeshTopology::Triangles, 0), std::invalid_argument);
    EXPECT_THROW(mesh.SetUVs(0, std::vector<Vector4>(2)), std::invalid_argument);
    EXPECT_EQ(mesh.GetIndices(0).data(), indexData);
    EXPECT_EQ(mesh.GetUVDimension(0), 2);
}

TEST(MeshTest, BlendShapesCollectFramesByName) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(3));
    const std::vector<Vector3> dent{{0, -1, 0}, {0, 0, 0}, {0, 0, 0}};
    const std::vector<Vector3> normals{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    mesh.AddBlendShapeFrame("dent", 50, dent, normals, {});
    mesh.AddBlendShapeFrame("dent", 100, dent, {}, {});
    mesh.AddBlendShapeFrame("bulge", 100, dent, {}, {});
    ASSERT_EQ(mesh.blendShapeCount(), 2);
    EXPECT_EQ(mesh.GetBlendShapeName(1), "bulge");
    EXPECT_EQ(mesh.GetBlendShapeFrameCount(0), 2);
    EXPECT_EQ(mesh.GetBlendShapeFrameWeight(0, 1), 100);

    std::vector<Vector3> dv, dn, dt;
    mesh.GetBlendShapeFrameVertices(0, 0, dv, dn, dt);
    EXPECT_EQ(dv, dent);
    EXPECT_EQ(dn, normals);
    EXPECT_EQ(dt, std::vector<Vector3>(3));  // no tangent deltas: zeros
}

TEST(MeshTest, CloneIsIndependentOfTheTemplate) {
    const auto shared = std::make_shared<Mesh>(MakeCube());
    shared->AddBlendShapeFrame("dent", 100, std::vector<Vector3>(24), {}, {});
    const std::shared_ptr<Mesh> instance = shared->Clone();
    ASSERT_NE(instance, shared);
    EXPECT_EQ(instance->name(), "cube");

    std::vector<Vector3> dented = instance->vertices();
    dented[0] += Vector3(0, -0.25f, 0);
    instance->SetVertices(std::move(dented));
    instance->RecalculateNormals();
    const std::vector<int> firstFace{0, 1, 2};
    instance->SetIndices(firstFace, MeshTopology::Triangles, 0);
    instance->SetName("cube Instance");

    EXPECT_EQ(shared->vertices()[0], MakeCube().vertices()[0]);
    EXPECT_TRUE(shared->normals().empty());
    EXPECT_EQ(shared->GetIndices(0).size(), 36u);
    EXPECT_EQ(shared->name(), "cube");
    EXPECT_EQ(shared->blendShapeCount(), 1);
    EXPECT_EQ(instance->blendShapeCount(), 1);  // same vertex count: the shapes still fit
}

TEST(MeshTest, BoundsFollowTheVertices) {
    Mesh mesh = MakeCube();
    EXPECT_EQ(mesh.bounds().center, Vector3::zero());
    EXPECT_EQ(mesh.bounds().size(), Vector3::one());
    mesh.SetBounds(Bounds({5, 5, 5}, {1, 1, 1}));
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds(), Bounds(Vector3::zero(), Vector3::one()));

    Mesh empty;
    empty.RecalculateBounds();
    EXPECT_EQ(empty.bounds(), Bounds{});
}

TEST(MeshTest, ColoursKeepTheFormTheyWereGivenIn) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(3));
    const std::vector<Color32> bytes{{0, 128, 255, 1}, {255, 255, 255, 255}, {3, 2, 1, 0}};
    mesh.SetColors(bytes);
    const Mesh::StoredColors kept = mesh.storedColors();
    const auto* stored = std::get_if<std::span<const Color32>>(&kept);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(std::ranges::equal(*stored, bytes));
    const std::vector<Color> asFloats = mesh.colors();
    ASSERT_EQ(asFloats.size(), 3u);
    EXPECT_EQ(asFloats[0], Color(0, 128 / 255.0f, 1, 1 / 255.0f));
    EXPECT_EQ(asFloats[1], Color::white());
    EXPECT_EQ(asFloats[2], ToColor(bytes[2]));

    const std::vector<Color> floats{Color(0.5f, 2, -1, 0), Color::white(), Color::black()};
    mesh.SetColors(floats);
    EXPECT_TRUE(std::holds_alternative<std::span<const Color>>(mesh.storedColors()));
    EXPECT_EQ(mesh.colors(), floats);  // float colours are kept as given, out-of-range channels too

    mesh.SetColors(bytes);
    mesh.SetColors(std::vector<Color32>{});
    EXPECT_TRUE(mesh.colors().empty());
    mesh.SetColors(bytes);
    mesh.SetVertices(std::vector<Vector3>(4));
    EXPECT_TRUE(mesh.colors().empty());
}

TEST(MeshTest, VertexCountChangeDropsStreamsThatNoLongerFit) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(3));
    mesh.SetNormals(std::vector<Vector3>(3, Vector3::up()));
    mesh.SetUVs(1, std::vector<Vector2>(3));
    mesh.SetBindposes({Matrix4x4::Identity()});
    mesh.AddBlendShapeFrame("dent", 100, std::vector<Vector3>(3), {}, {});

    mesh.SetVertices({{1, 2, 3}, {-1, 0, 5}, {1, 2, 3}});  // same count: everything stays
    EXPECT_EQ(mesh.normals().size(), 3u);
    EXPECT_EQ(mesh.bounds().min(), Vector3(-1, 0, 3));
    EXPECT_EQ(mesh.bounds().max(), Vector3(1, 2, 5));

    mesh.SetVertices(std::vector<Vector3>(4));
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_EQ(mesh.GetUVDimension(1), 0);
    EXPECT_EQ(mesh.blendShapeCount(), 0);
    EXPECT_EQ(mesh.bindposes().size(), 1u);  // bind poses belong to the bones, not the vertices

    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(mesh.bounds(), Bounds{});
    EXPECT_TRUE(mesh.bindposes().empty());
}

}  // namespace
}  // namespace engine
