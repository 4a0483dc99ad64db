// Round trips of every kind of chunk, the writer's choices (index width, texture coordinate
// dimension, which chunks it leaves out) and decoding into an existing mesh.
#include "gameplay/damage/mesh_serializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <variant>

#include "gameplay/damage/mesh_element_io.h"
#include "platform/core/log.h"
#include "platform/math/color32.h"
#include "tests/gameplay/damage/mesh_test_meshes.h"

namespace {

using namespace engine;
using Mosk::MeshTools::BinaryReader;
using Mosk::MeshTools::BinaryWriter;
using Mosk::MeshTools::MeshSerializerTest;

std::shared_ptr<Mesh> RoundTrip(const Mesh& mesh) {
    return MeshSerializerTest::DeserializeMesh(MeshSerializerTest::SerializeMesh(mesh));
}

// Vertices only: header (12 bytes), the vertices, then whatever chunks follow.
size_t FirstChunkOffset(const Mesh& mesh) { return 12 + 12 * static_cast<size_t>(mesh.vertexCount()); }

Mesh PointCloud(int vertexCount) {
    Mesh mesh;
    std::vector<Vector3> vertices;
    for (int i = 0; i < vertexCount; ++i) vertices.push_back({static_cast<float>(i), 0, 0});
    mesh.SetVertices(vertices);
    return mesh;
}

struct ChunkCase {
    const char* name;
    std::function<void(Mesh&)> add;
};

class MeshChunkRoundTripTest : public testing::TestWithParam<ChunkCase> {};

TEST_P(MeshChunkRoundTripTest, DecodesToTheEncodedMesh) {
    Mesh mesh = mesh_test::MakeStrip(3);
    GetParam().add(mesh);
    const std::shared_ptr<Mesh> decoded = RoundTrip(mesh);
    ASSERT_NE(decoded, nullptr);
    mesh_test::ExpectMeshesEqual(*decoded, mesh);
}

std::vector<Vector3> Ramp(int count, Vector3 step) {
    std::vector<Vector3> out;
    for (int i = 0; i < count; ++i) out.push_back(step * static_cast<float>(i));
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    EveryChunk, MeshChunkRoundTripTest,
    testing::Values(
        ChunkCase{"NoName", [](Mesh& m) { m.SetName(""); }},
        ChunkCase{"Utf8Name", [](Mesh& m) { m.SetName("Kofferraumdeckel \xC3\xBC " + std::string(200, 'x')); }},
        ChunkCase{"NoNormals", [](Mesh& m) { m.SetNormals({}); }},
        ChunkCase{"Tangents", [](Mesh& m) { m.SetTangents(std::vector<Vector4>(8, {1, 0, 0, -1})); }},
        ChunkCase{"Colours",
                  [](Mesh& m) {
                      std::vector<Color> colors;
                      for (int i = 0; i < 8; ++i)
                          colors.push_back(ToColor(Color32{static_cast<uint8_t>(i * 30), 7, 255, 128}));
                      m.SetColors(colors);
                  }},
        ChunkCase{"BoneWeights",
                  [](Mesh& m) {
                      std::vector<BoneWeight> weights(8);
                      for (int i = 0; i < 8; ++i) weights[i] = {i, 2 * i, 70000, -1, 0.7f, 0.2f, 0.1f, 0};
                      m.SetBoneWeights(weights);
                  }},
        ChunkCase{"UVSetsOneToThree",
                  [](Mesh& m) {
                      const std::vector<Vector3> uv1 = Ramp(8, {0.5f, 0.25f, 0.125f});
                      std::vector<Vector4> uv3;
                      for (Vector3 v : uv1) uv3.push_back(ToVector4(v, 1));
                      m.SetUVs(1, std::span<const Vector3>(uv1));
                      m.SetUVs(3, std::span<const Vector4>(uv3));
                  }},
        ChunkCase{"Quads", [](Mesh& m) { m.SetIndices(std::vector<int>{0, 1, 3, 2, 2, 3, 5, 4}, MeshTopology::Quads, 0); }},
        ChunkCase{"LinesLineStripAndPoints",
                  [](Mesh& m) {
                      m.SetSubMeshCount(4);
                      m.SetIndices(std::vector<int>{0, 7, 1, 6}, MeshTopology::Lines, 1);
                      m.SetIndices(std::vector<int>{0, 1, 2}, MeshTopology::LineStrip, 2);
                      m.SetIndices(std::vector<int>{7}, MeshTopology::Points, 3);
                  }},
        ChunkCase{"Bindposes",
                  [](Mesh& m) {
                      m.SetBindposes({Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 1}),
                                      Matrix4x4::Identity()});
                  }},
        ChunkCase{"BlendShapes",
                  [](Mesh& m) {
                      m.AddBlendShapeFrame("Hood", 50, Ramp(8, {0, 0.1f, 0}), Ramp(8, {0.5f, 0, 0}), {});
                      m.AddBlendShapeFrame("Hood", 100, Ramp(8, {0, 0.2f, 0}), {}, Ramp(8, {0, 0, 1}));
                      m.AddBlendShapeFrame("Roof", 100, Ramp(8, {1, 1, 1}), {}, {});
                  }}),
    [](const testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.name); });

TEST(MeshSerializerTest, ColoursAreStoredAsBytes) {
    Mesh mesh = PointCloud(2);
    mesh.SetColors({Color(0.5f, 0.2f, 1.5f, -1), Color::white()});
    const std::shared_ptr<Mesh> decoded = RoundTrip(mesh);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->colors()[0], ToColor(Color32{128, 51, 255, 0}));
    EXPECT_EQ(decoded->colors()[1], Color::white());
}

// Byte colours are written as they are kept; every byte must come out as its float form would.
TEST(MeshSerializerTest, ColoursGivenAsBytesEncodeAsTheirFloatFormsAndDecodeAsBytes) {
    std::vector<Color32> bytes;
    for (int b = 0; b < 256; ++b) {
        const auto v = static_cast<uint8_t>(b);
        bytes.push_back({v, static_cast<uint8_t>(255 - b), static_cast<uint8_t>(b * 7), 128});
    }
    Mesh asBytes = PointCloud(256);
    asBytes.SetColors(bytes);
    Mesh asFloats = PointCloud(256);
    asFloats.SetColors(asBytes.colors());

    const std::vector<uint8_t> blob = MeshSerializerTest::SerializeMesh(asBytes);
    EXPECT_EQ(blob, MeshSerializerTest::SerializeMesh(asFloats));
    const std::shared_ptr<Mesh> decoded = MeshSerializerTest::DeserializeMesh(blob);
    ASSERT_NE(decoded, nullptr);
    const Mesh::StoredColors kept = decoded->storedColors();
    const auto* stored = std::get_if<std::span<const Color32>>(&kept);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(std::ranges::equal(*stored, bytes));
    EXPECT_EQ(decoded->colors(), asFloats.colors());
}

// The stream forms move whole streams through memory at once; they must lay out exactly the
// fields the element forms write one by one, and read them back.
TEST(MeshSerializerTest, StreamFormsWriteWhatTheElementFormsWrite) {
    using Mosk::MeshTools::MeshElementIO;
    const std::vector<Vector2> uv{{1.5f, -2}, {0.25f, 8}};
    const std::vector<Vector3> points{{1, 2, 3}, {-4, 5.5f, 6}};
    const std::vector<Vector4> tangents{{1, 0, 0, -1}, {0.5f, 0.25f, 2, 1}};
    const std::vector<Color> colours{ToColor(Color32{1, 2, 3, 4}), ToColor(Color32{250, 0, 128, 255})};
    const std::vector<BoneWeight> weights{{1, 2, 3, 4, 0.5f, 0.25f, 0.125f, 0.125f}, {7, 0, 0, 0, 1, 0, 0, 0}};

    BinaryWriter byElement, byStream;
    for (Vector2 v : uv) MeshElementIO::WriteVector2(byElement, v);
    for (Vector3 v : points) MeshElementIO::WriteVector3(byElement, v);
    for (Vector4 v : tangents) MeshElementIO::WriteVector4(byElement, v);
    for (Color c : colours) MeshElementIO::WriteColor32(byElement, ToColor32(c));
    for (const BoneWeight& w : weights) MeshElementIO::WriteBoneWeight(byElement, w);
    MeshElementIO::WriteVectors(byStream, std::span(uv));
    MeshElementIO::WriteVectors(byStream, std::span(points));
    MeshElementIO::WriteVectors(byStream, std::span(tangents));
    MeshElementIO::WriteColor32s(byStream, colours);
    MeshElementIO::WriteBoneWeights(byStream, weights);
    const std::vector<std::uint8_t> bytes = byStream.TakeBytes();
    EXPECT_EQ(bytes, byElement.TakeBytes());

    BinaryReader reader(bytes);
    std::vector<Vector2> uvBack(2);
    std::vector<Vector3> pointsBack(2);
    std::vector<Vector4> tangentsBack(2);
    std::vector<Color> coloursBack(2);
    std::vector<BoneWeight> weightsBack(2);
    ASSERT_TRUE(MeshElementIO::ReadVectors(reader, std::span(uvBack)));
    ASSERT_TRUE(MeshElementIO::ReadVectors(reader, std::span(pointsBack)));
    ASSERT_TRUE(MeshElementIO::ReadVectors(reader, std::span(tangentsBack)));
    ASSERT_TRUE(MeshElementIO::ReadColor32s(reader, coloursBack));
    ASSERT_TRUE(MeshElementIO::ReadBoneWeights(reader, weightsBack));
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(uvBack, uv);
    EXPECT_EQ(pointsBack, points);
    EXPECT_EQ(tangentsBack, tangents);
    EXPECT_EQ(coloursBack, colours);
    EXPECT_EQ(weightsBack, weights);
    EXPECT_FALSE(MeshElementIO::ReadVectors(reader, std::span(pointsBack)));  // nothing left
    EXPECT_TRUE(reader.failed());
}

TEST(MeshSerializerTest, LeavesOutStreamsThatDoNotCoverEveryVertex) {
    // No name, no streams, one empty submesh: the header, the vertices and the end marker.
    const Mesh mesh = PointCloud(5);
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh);
    ASSERT_EQ(blob.size(), FirstChunkOffset(mesh) + 1);
    EXPECT_EQ(blob.back(), 0);
    const std::shared_ptr<Mesh> decoded = MeshSerializerTest::DeserializeMesh(blob);
    ASSERT_NE(decoded, nullptr);
    mesh_test::ExpectMeshesEqual(*decoded, mesh);
}

struct IndexWidthCase {
    int vertexCount;
    int largestIndex;
    int width;
};

class MeshIndexWidthTest : public testing::TestWithParam<IndexWidthCase> {};

TEST_P(MeshIndexWidthTest, PicksTheNarrowestWidthAndReadsItBack) {
    const IndexWidthCase c = GetParam();
    Mesh mesh = PointCloud(c.vertexCount);
    if (c.vertexCount >= 65535) mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetIndices(std::vector<int>{0, c.largestIndex, 1}, MeshTopology::Points, 0);
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh);
    const size_t chunk = FirstChunkOffset(mesh);
    ASSERT_EQ(blob[chunk], 10);      // submesh chunk
    EXPECT_EQ(blob[chunk + 1], 5);   // points
    EXPECT_EQ(blob[chunk + 6], c.width);
    EXPECT_EQ(blob.size(), chunk + 7 + 3u * static_cast<size_t>(c.width) + 1);
    const std::shared_ptr<Mesh> decoded = MeshSerializerTest::DeserializeMesh(blob);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetIndices(0), (std::vector<int>{0, c.largestIndex, 1}));
}

INSTANTIATE_TEST_SUITE_P(Widths, MeshIndexWidthTest,
                         testing::Values(IndexWidthCase{300, 255, 1}, IndexWidthCase{300, 256, 2},
                                         IndexWidthCase{65536, 65535, 2}, IndexWidthCase{70000, 65536, 4}),
                         [](const testing::TestParamInfo<IndexWidthCase>& info) {
                             return "LargestIndex" + std::to_string(info.param.largestIndex);
                         });

TEST(MeshSerializerTest, SeventyThousandVerticesUseFourByteIndicesAnd32BitIndexFormat) {
    Mesh mesh = mesh_test::MakeStrip(34'999);  // 70,000 vertices
    mesh.SetName("");
    ASSERT_EQ(mesh.vertexCount(), 70'000);
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh);
    // Submesh chunk after the vertices, the normals (id + 12n) and UV set 0 (id, dimension + 8n).
    const size_t chunk = FirstChunkOffset(mesh) + 1 + 12 * 70'000 + 2 + 8 * 70'000;
    ASSERT_EQ(blob[chunk], 10);
    EXPECT_EQ(blob[chunk + 6], 4);
    const std::shared_ptr<Mesh> decoded = MeshSerializerTest::DeserializeMesh(blob);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->indexFormat(), IndexFormat::UInt32);
    mesh_test::ExpectMeshesEqual(*decoded, mesh);
}

TEST(MeshSerializerTest, DecodedMeshesBelow65535VerticesKeep16BitIndices) {
    const std::shared_ptr<Mesh> decoded = RoundTrip(PointCloud(65'534));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->indexFormat(), IndexFormat::UInt16);
    EXPECT_EQ(RoundTrip(PointCloud(65'535))->indexFormat(), IndexFormat::UInt32);
}

struct UVDimensionCase {
    const char* name;
    std::vector<Vector4> uvs;
    int dimension;
};
void PrintTo(const UVDimensionCase& c, std::ostream* os) { *os << c.name; }

class MeshUVDimensionTest : public testing::TestWithParam<UVDimensionCase> {};

TEST_P(MeshUVDimensionTest, WritesOnlyTheComponentsInUse) {
    const UVDimensionCase& c = GetParam();
    Mesh mesh = PointCloud(static_cast<int>(c.uvs.size()));
    mesh.SetUVs(0, std::span<const Vector4>(c.uvs));
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh);
    const size_t chunk = FirstChunkOffset(mesh);
    ASSERT_EQ(blob[chunk], 6);
    EXPECT_EQ(blob[chunk + 1], c.dimension);
    EXPECT_EQ(blob.size(), chunk + 2 + 4u * static_cast<size_t>(c.dimension) * c.uvs.size() + 1);
    const std::shared_ptr<Mesh> decoded = MeshSerializerTest::DeserializeMesh(blob);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetUVDimension(0), c.dimension);
    std::vector<Vector4> read;
    decoded->GetUVs(0, read);
    EXPECT_EQ(read, c.uvs);
}

INSTANTIATE_TEST_SUITE_P(
    Dimensions, MeshUVDimensionTest,
    testing::Values(UVDimensionCase{"ZAndWZero", {{0.5f, 1, 0, 0}, {1, 0.25f, 0, 0}}, 2},
                    UVDimensionCase{"OneZ", {{0.5f, 1, 0, 0}, {1, 0.25f, 2, 0}}, 3},
                    UVDimensionCase{"OneW", {{0.5f, 1, 0, 0}, {1, 0.25f, 0, 3}}, 4},
                    UVDimensionCase{"WBeforeZ", {{0, 0, 0, 1}, {0, 0, 5, 0}}, 4}),
    [](const testing::TestParamInfo<UVDimensionCase>& info) { return std::string(info.param.name); });

TEST(MeshSerializerTest, ThreeComponentSetWithFlatZIsWrittenWithTwo) {
    Mesh mesh = PointCloud(2);
    const std::vector<Vector3> uvs{{0, 1, 0}, {1, 0, 0}};
    mesh.SetUVs(0, std::span<const Vector3>(uvs));
    const std::shared_ptr<Mesh> decoded = RoundTrip(mesh);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetUVDimension(0), 2);
}

TEST(MeshSerializerTest, DecodingIntoATargetReplacesEverythingAndKeepsItsName) {
    auto target = std::make_shared<Mesh>(mesh_test::MakeSmallMesh());
    target->SetName("Body Instance");
    Mesh source = mesh_test::MakeStrip(2);
    source.SetName("");
    const std::shared_ptr<Mesh> result =
        MeshSerializerTest::DeserializeMesh(MeshSerializerTest::SerializeMesh(source), target);
    ASSERT_EQ(result, target);
    source.SetName("Body Instance");
    mesh_test::ExpectMeshesEqual(*target, source);
}

TEST(MeshSerializerTest, BoundsFollowTheDecodedVertices) {
    auto target = std::make_shared<Mesh>(PointCloud(3));
    target->SetBounds(Bounds({100, 100, 100}, {1, 1, 1}));
    Mesh source = mesh_test::MakeStrip(4);
    ASSERT_NE(MeshSerializerTest::DeserializeMesh(MeshSerializerTest::SerializeMesh(source), target), nullptr);
    EXPECT_EQ(target->bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(target->bounds().max(), Vector3(4, 1, 0));
}

TEST(MeshSerializerTest, ReaderFormStopsRightAfterTheEndMarker) {
    BinaryWriter writer;
    MeshSerializerTest::SerializeMesh(writer, mesh_test::MakeSmallMesh());
    MeshSerializerTest::SerializeMesh(writer, mesh_test::MakeStrip(2));
    BinaryReader reader(writer.bytes());
    const std::shared_ptr<Mesh> first = MeshSerializerTest::DeserializeMesh(reader);
    const std::shared_ptr<Mesh> second = MeshSerializerTest::DeserializeMesh(reader);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->name(), "Body");
    mesh_test::ExpectMeshesEqual(*second, mesh_test::MakeStrip(2));
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(MeshSerializerTest, UnknownChunkIdsAreSkippedOneByteEach) {
    const Mesh mesh = mesh_test::MakeStrip(1);
    std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh);
    const std::vector<std::uint8_t> unknown{13, 200, 255};
    blob.insert(blob.begin() + static_cast<long>(FirstChunkOffset(mesh)), unknown.begin(), unknown.end());
    const std::shared_ptr<Mesh> decoded = MeshSerializerTest::DeserializeMesh(blob);
    ASSERT_NE(decoded, nullptr);
    mesh_test::ExpectMeshesEqual(*decoded, mesh);
}

TEST(MeshSerializerTest, BadMagicGivesNoMeshAndSaysWhy) {
    std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh_test::MakeStrip(1));
    blob[3] = 'H';  // "MesH"
    LogCapture log;
    EXPECT_EQ(MeshSerializerTest::DeserializeMesh(blob), nullptr);
    EXPECT_TRUE(log.Contains("bad magic"));
}

}  // namespace
