#include "tests/gameplay/damage/mesh_test_meshes.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/math/color32.h"

namespace mesh_test {

using namespace engine;

Mesh MakeSmallMesh() {
    Mesh mesh;
    mesh.SetName("Body");
    const std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.SetVertices(vertices);
    mesh.SetNormals(std::vector<Vector3>(4, {0, 0, -1}));
    mesh.SetTangents(std::vector<Vector4>(4, {1, 0, 0, -1}));
    mesh.SetColors({ToColor(Color32{255, 0, 0, 255}), ToColor(Color32{0, 255, 0, 255}),
                    ToColor(Color32{0, 0, 255, 255}), ToColor(Color32{10, 20, 30, 40})});
    std::vector<BoneWeight> weights;
    for (int i = 0; i < 4; ++i) weights.push_back({i, i + 1, i + 2, 0, 0.5f, 0.25f, 0.25f, 0});
    mesh.SetBoneWeights(weights);
    std::vector<Vector2> uv0;
    std::vector<Vector3> uv1;
    std::vector<Vector4> uv2;
    for (int i = 0; i < 4; ++i) {
        const Vector3 v = vertices[i];
        uv0.push_back({v.x, v.y});
        uv1.push_back({v.x, v.y, i == 2 ? 0.5f : 0});
        uv2.push_back({v.x, v.y, 0, i == 1 ? 1.0f : 0});
    }
    mesh.SetUVs(0, std::span<const Vector2>(uv0));
    mesh.SetUVs(1, std::span<const Vector3>(uv1));
    mesh.SetUVs(2, std::span<const Vector4>(uv2));
    mesh.SetSubMeshCount(3);
    mesh.SetIndices(std::vector<int>{0, 1, 2, 0, 2, 3}, MeshTopology::Triangles, 0);
    mesh.SetIndices(std::vector<int>{3, 1}, MeshTopology::Lines, 2);
    Matrix4x4 pose = Matrix4x4::Identity();
    pose(0, 3) = 2;
    pose(1, 3) = 3;
    pose(2, 3) = 4;
    mesh.SetBindposes({pose});
    std::vector<Vector3> deltas;
    for (int i = 0; i < 4; ++i) deltas.push_back({0, 0, 0.25f * i});
    mesh.AddBlendShapeFrame("Dent", 100, deltas, {}, {});
    return mesh;
}

Mesh MakeStrip(int quads) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    for (int i = 0; i <= quads; ++i) {
        vertices.push_back({static_cast<float>(i), 0, 0});
        vertices.push_back({static_cast<float>(i), 1, 0});
        uvs.push_back({i / static_cast<float>(quads), 0});
        uvs.push_back({i / static_cast<float>(quads), 1});
        if (i == quads) break;
        const int a = 2 * i;
        for (int corner : {a, a + 1, a + 3, a, a + 3, a + 2}) indices.push_back(corner);
    }
    Mesh mesh;
    mesh.SetName("Strip");
    if (vertices.size() >= 65535) mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetVertices(vertices);
    mesh.SetNormals(std::vector<Vector3>(vertices.size(), {0, 0, -1}));
    mesh.SetUVs(0, std::span<const Vector2>(uvs));
    mesh.SetIndices(indices, MeshTopology::Triangles, 0);
    return mesh;
}

std::vector<std::uint8_t> GoldenBytes(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "golden";
    if (const char* source = std::getenv("STUNT_SOURCE_DIR"))
        folder = std::filesystem::path(source) / "tests/gameplay/damage/golden";
    std::ifstream in(folder / name, std::ios::binary);
    EXPECT_TRUE(in) << "missing golden file " << (folder / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ExpectMeshesEqual(const Mesh& actual, const Mesh& expected) {
    EXPECT_EQ(actual.name(), expected.name());
    EXPECT_EQ(actual.vertices(), expected.vertices());
    EXPECT_EQ(actual.normals(), expected.normals());
    EXPECT_EQ(actual.tangents(), expected.tangents());
    EXPECT_EQ(actual.colors(), expected.colors());
    EXPECT_EQ(actual.boneWeights(), expected.boneWeights());
    EXPECT_EQ(actual.bindposes(), expected.bindposes());
    for (int channel = 0; channel < Mesh::kMaxUVChannels; ++channel) {
        std::vector<Vector4> a, e;
        actual.GetUVs(channel, a);
        expected.GetUVs(channel, e);
        EXPECT_EQ(a, e) << "UV set " << channel;
    }
    EXPECT_EQ(actual.indexFormat(), expected.indexFormat());
    ASSERT_EQ(actual.subMeshCount(), expected.subMeshCount());
    for (int submesh = 0; submesh < expected.subMeshCount(); ++submesh) {
        EXPECT_EQ(actual.GetIndices(submesh), expected.GetIndices(submesh)) << "submesh " << submesh;
        EXPECT_EQ(actual.GetTopology(submesh), expected.GetTopology(submesh)) << "submesh " << submesh;
    }
    ASSERT_EQ(actual.blendShapeCount(), expected.blendShapeCount());
    for (int shape = 0; shape < expected.blendShapeCount(); ++shape) {
        EXPECT_EQ(actual.GetBlendShapeName(shape), expected.GetBlendShapeName(shape));
        ASSERT_EQ(actual.GetBlendShapeFrameCount(shape), expected.GetBlendShapeFrameCount(shape));
        for (int frame = 0; frame < expected.GetBlendShapeFrameCount(shape); ++frame) {
            EXPECT_EQ(actual.GetBlendShapeFrameWeight(shape, frame), expected.GetBlendShapeFrameWeight(shape, frame));
            std::vector<Vector3> av, an, at, ev, en, et;
            actual.GetBlendShapeFrameVertices(shape, frame, av, an, at);
            expected.GetBlendShapeFrameVertices(shape, frame, ev, en, et);
            EXPECT_EQ(av, ev);
            EXPECT_EQ(an, en);
            EXPECT_EQ(at, et);
        }
    }
    EXPECT_EQ(actual.bounds(), expected.bounds());
}

}  // namespace mesh_test
