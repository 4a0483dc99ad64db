// Every blob the writer makes reads back: random meshes (seeded, so a failure replays) with random
// streams, submeshes of every topology and index width, many of them empty, bind poses and blend
// shapes. Only submeshes with indices get a chunk, so the decoded mesh holds them first, in order,
// and the rest empty; re-encoding it gives the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gameplay/damage/mesh_serializer.h"
#include "platform/core/random.h"
#include "platform/math/color32.h"
#include "tests/gameplay/damage/mesh_test_meshes.h"

namespace {

using namespace engine;
using Mosk::MeshTools::MeshSerializerTest;

constexpr MeshTopology kTopologies[] = {MeshTopology::Triangles, MeshTopology::Quads, MeshTopology::Lines,
                                        MeshTopology::LineStrip, MeshTopology::Points};

struct RandomSubMesh {
    std::vector<int> indices;
    MeshTopology topology = MeshTopology::Triangles;
};

class RandomMeshes {
public:
    explicit RandomMeshes(std::uint64_t seed) : random_(seed) {}

    // The mesh, with its submeshes as set.
    Mesh Make(std::vector<RandomSubMesh>& submeshes) {
        Mesh mesh;
        if (Chance(0.7f)) mesh.SetName(Chance(0.5f) ? "Body" : "Door_L");
        // Up to 700 vertices: wide enough for one- and two-byte indices.
        const int n = Chance(0.1f) ? 0 : random_.Range(1, Chance(0.3f) ? 700 : 40);
        mesh.SetVertices(Vectors3(n));
        if (Chance(0.5f)) mesh.SetNormals(Vectors3(n));
        if (Chance(0.3f)) mesh.SetTangents(Vectors4(n));
        if (Chance(0.3f)) mesh.SetColors(Colors(n));
        if (Chance(0.2f)) mesh.SetBoneWeights(Weights(n));
        for (int channel = 0; channel < Mesh::kMaxUVChannels; ++channel)
            if (Chance(0.4f)) SetUVs(mesh, channel, n);

        // Often many submeshes, most of them empty: the writer stores nothing for those.
        const int count = Chance(0.3f) ? random_.Range(50, 400) : random_.Range(0, 6);
        mesh.SetSubMeshCount(count);
        submeshes.assign(static_cast<size_t>(count), {});
        for (int s = 0; s < count; ++s) {
            if (n == 0 || Chance(count > 20 ? 0.9f : 0.3f)) continue;
            RandomSubMesh& submesh = submeshes[static_cast<size_t>(s)];
            submesh.topology = kTopologies[random_.Range(0, 5)];
            const int primitives = random_.Range(1, 30);
            for (int i = 0; i < primitives * IndicesPerPrimitive(submesh.topology); ++i)
                submesh.indices.push_back(random_.Range(0, n));
            mesh.SetIndices(submesh.indices, submesh.topology, s);
        }
        if (Chance(0.3f)) {
            std::vector<Matrix4x4> poses(static_cast<size_t>(random_.Range(1, 4)));
            for (Matrix4x4& pose : poses)
                for (int cell = 0; cell < 16; ++cell) pose(cell / 4, cell % 4) = Float();
            mesh.SetBindposes(poses);
        }
        const int shapes = n > 0 && Chance(0.3f) ? random_.Range(1, 3) : 0;
        for (int shape = 0; shape < shapes; ++shape) {
            const int frames = random_.Range(1, 3);
            for (int frame = 0; frame < frames; ++frame)
                mesh.AddBlendShapeFrame("Dent" + std::to_string(shape), 10.0f * (frame + 1), Vectors3(n),
                                        Chance(0.5f) ? Vectors3(n) : std::vector<Vector3>{}, Vectors3(n));
        }
        return mesh;
    }

private:
    bool Chance(float p) { return random_.Value() < p; }
    float Float() { return random_.Range(-100.0f, 100.0f); }
    std::vector<Vector3> Vectors3(int n) {
        std::vector<Vector3> out(static_cast<size_t>(n));
        for (Vector3& v : out) v = {Float(), Float(), Float()};
        return out;
    }
    std::vector<Vector4> Vectors4(int n) {
        std::vector<Vector4> out(static_cast<size_t>(n));
        for (Vector4& v : out) v = {Float(), Float(), Float(), Float()};
        return out;
    }
    // Colours are stored as bytes: draw ones that bytes hold exactly.
    std::vector<Color> Colors(int n) {
        std::vector<Color> out(static_cast<size_t>(n));
        const auto byte = [&] { return static_cast<std::uint8_t>(random_.Range(0, 256)); };
        for (Color& c : out) c = ToColor(Color32{byte(), byte(), byte(), byte()});
        return out;
    }
    std::vector<BoneWeight> Weights(int n) {
        std::vector<BoneWeight> out(static_cast<size_t>(n));
        for (BoneWeight& w : out)
            w = {random_.Range(0, 30), random_.Range(0, 30), random_.Range(0, 30), random_.Range(0, 30),
                 random_.Value(),      random_.Value(),      random_.Value(),      random_.Value()};
        return out;
    }
    // Two, three or four components; the writer keeps the ones with a non-zero entry, so draw
    // sets whose dimension it will find.
    void SetUVs(Mesh& mesh, int channel, int n) {
        const int dimension = random_.Range(2, 5);
        std::vector<Vector4> uvs(static_cast<size_t>(n));
        for (Vector4& uv : uvs)
            uv = {Float(), Float(), dimension >= 3 ? random_.Range(1.0f, 2.0f) : 0.0f,
                  dimension == 4 ? random_.Range(1.0f, 2.0f) : 0.0f};
        mesh.SetUVs(channel, std::span<const Vector4>(uvs));
    }

    Random random_;
};

// What decoding gives: the submeshes with indices moved to the front in order, the rest empty
// triangle submeshes.
void CompactSubMeshes(Mesh& mesh, const std::vector<RandomSubMesh>& submeshes) {
    mesh.SetSubMeshCount(0);
    mesh.SetSubMeshCount(static_cast<int>(submeshes.size()));
    int next = 0;
    for (const RandomSubMesh& submesh : submeshes)
        if (!submesh.indices.empty()) mesh.SetIndices(submesh.indices, submesh.topology, next++);
}

TEST(MeshRandomRoundTripTest, EveryWrittenBlobReadsBackAndRewritesTheSameBytes) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomMeshes meshes(seed);
        std::vector<RandomSubMesh> submeshes;
        Mesh mesh = meshes.Make(submeshes);
        const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh);

        const std::shared_ptr<Mesh> decoded = MeshSerializerTest::DeserializeMesh(blob);
        ASSERT_NE(decoded, nullptr);
        CompactSubMeshes(mesh, submeshes);
        mesh_test::ExpectMeshesEqual(*decoded, mesh);
        ASSERT_EQ(MeshSerializerTest::SerializeMesh(*decoded), blob);
    }
}

// A named triangle and a hundred submeshes, none with indices: 59 bytes. Empty submeshes take no
// bytes, so the count is bounded by a fixed allowance beyond what the bytes left could hold.
TEST(MeshRandomRoundTripTest, ManyEmptySubMeshesInATinyBlobRead) {
    Mesh mesh;
    mesh.SetName("Triangle");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetSubMeshCount(100);
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh);
    EXPECT_EQ(blob.size(), 59u);
    const std::shared_ptr<Mesh> decoded = MeshSerializerTest::DeserializeMesh(blob);
    ASSERT_NE(decoded, nullptr);
    mesh_test::ExpectMeshesEqual(*decoded, mesh);

    Mesh bare;
    bare.SetSubMeshCount(65536);
    const std::shared_ptr<Mesh> allowance = MeshSerializerTest::DeserializeMesh(MeshSerializerTest::SerializeMesh(bare));
    ASSERT_NE(allowance, nullptr);
    EXPECT_EQ(allowance->subMeshCount(), 65536);
}

}  // namespace
