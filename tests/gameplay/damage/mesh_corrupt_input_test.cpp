// Hostile and damaged blobs: each gives no mesh with a warning, never throws or crashes, never
// allocates more than the blob could hold, and leaves a target mesh as it was. Blobs that are
// odd but laid out consistently stay aligned and decode.
#include <gtest/gtest.h>

#include <limits>

#include "gameplay/damage/mesh_serializer.h"
#include "platform/core/log.h"
#include "tests/gameplay/damage/mesh_blob_bytes.h"
#include "tests/gameplay/damage/mesh_test_meshes.h"

namespace {

using namespace engine;
using mesh_test::BlobBytes;
using Mosk::MeshTools::MeshSerializerTest;

constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();

struct CorruptCase {
    const char* name;
    BlobBytes blob;
    const char* reason;  // part of the warning
};

class MeshCorruptBlobTest : public testing::TestWithParam<CorruptCase> {};

TEST_P(MeshCorruptBlobTest, GivesNoMeshAndLeavesTheTargetAlone) {
    const CorruptCase& c = GetParam();
    auto target = std::make_shared<Mesh>(mesh_test::MakeSmallMesh());
    LogCapture log;
    std::shared_ptr<Mesh> result;
    ASSERT_NO_THROW(result = MeshSerializerTest::DeserializeMesh(c.blob.bytes(), target));
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason)) << "expected a warning with \"" << c.reason << "\"";
    mesh_test::ExpectMeshesEqual(*target, mesh_test::MakeSmallMesh());
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, MeshCorruptBlobTest,
    testing::Values(
        CorruptCase{"Empty", BlobBytes(), "bad magic"},
        CorruptCase{"ShortMagic", BlobBytes().Raw({0x4D, 0x65, 0x73}), "bad magic"},
        CorruptCase{"WrongMagic", BlobBytes().U32(0x6873656D).I32(0).I32(1).U8(0), "bad magic"},
        CorruptCase{"NegativeVertexCount", BlobBytes().U32(0x6873654D).I32(-1).I32(1).U8(0), "vertex count -1"},
        CorruptCase{"HugeVertexCount", BlobBytes().U32(0x6873654D).I32(kHuge).I32(1).U8(0), "vertices"},
        CorruptCase{"NegativeSubMeshCount", BlobBytes().U32(0x6873654D).I32(0).I32(-5).U8(0), "submesh count -5"},
        CorruptCase{"HugeSubMeshCount", BlobBytes().U32(0x6873654D).I32(1).I32(kHuge).Vec3(0, 0, 0).U8(0),
                    "submesh count"},
        // No vertices, one byte left: room for no chunk, so only the allowance of empty submeshes.
        CorruptCase{"SubMeshCountPastTheEmptyAllowance", BlobBytes().Header(0, 65537).U8(0),
                    "submesh count 65537 is more than the 1 bytes left can hold"},
        CorruptCase{"NoEndMarker", BlobBytes().Header(2, 1), "before the end marker"},
        CorruptCase{"TruncatedNormals", BlobBytes().Header(2, 1).U8(2).Vec3(0, 0, 1), "normals"},
        CorruptCase{"UnknownTopology", BlobBytes().Header(3, 1).U8(10).U8(1).I32(3).U8(1).Raw({0, 1, 2}).U8(0),
                    "unknown submesh topology 1"},
        CorruptCase{"TopologyAboveRange", BlobBytes().Header(3, 1).U8(10).U8(6).I32(1).U8(1).U8(0).U8(0),
                    "unknown submesh topology 6"},
        CorruptCase{"NegativeIndexCount", BlobBytes().Header(3, 1).U8(10).U8(0).I32(-3).U8(1).U8(0),
                    "submesh index count -3"},
        CorruptCase{"HugeIndexCount", BlobBytes().Header(3, 1).U8(10).U8(0).I32(kHuge - 1).U8(2).U8(0),
                    "submesh indices"},
        CorruptCase{"HugeIndexCountOfUnknownWidth",
                    BlobBytes().Header(3, 1).U8(10).U8(5).I32(kHuge).U8(0).U8(0), "submesh indices"},
        CorruptCase{"PartialTriangle", BlobBytes().Header(3, 1).U8(10).U8(0).I32(4).U8(1).Raw({0, 1, 2, 0}).U8(0),
                    "whole primitives"},
        CorruptCase{"IndexPastTheVertices",
                    BlobBytes().Header(3, 1).U8(10).U8(0).I32(3).U8(1).Raw({0, 1, 3}).U8(0), "index 3 is outside"},
        CorruptCase{"NegativeIndex", BlobBytes().Header(3, 1).U8(10).U8(5).I32(1).U8(4).I32(-7).U8(0),
                    "index -7 is outside"},
        CorruptCase{"ZeroIndicesWithoutVertices",
                    BlobBytes().Header(0, 1).U8(10).U8(5).I32(2).U8(3).Raw({1, 2, 3, 4, 5, 6}).U8(0),
                    "index 0 is outside"},
        CorruptCase{"MoreSubMeshChunksThanSubMeshes",
                    BlobBytes().Header(3, 1).U8(10).U8(5).I32(1).U8(1).U8(0).U8(10).U8(5).I32(1).U8(1).U8(1).U8(0),
                    "more submesh chunks than the 1 submeshes"},
        CorruptCase{"SubMeshChunkWithNoSubMeshes", BlobBytes().Header(3, 0).U8(10).U8(5).I32(1).U8(1).U8(0).U8(0),
                    "more submesh chunks than the 0 submeshes"},
        CorruptCase{"NegativeBindposeCount", BlobBytes().Header(1, 1).U8(11).I32(-1).U8(0), "bind pose count -1"},
        CorruptCase{"HugeBindposeCount", BlobBytes().Header(1, 1).U8(11).I32(kHuge).U8(0), "bind poses"},
        CorruptCase{"NegativeFrameCount", BlobBytes().Header(1, 1).U8(12).ShortText("Dent").I32(-2).U8(0),
                    "frame count -2"},
        CorruptCase{"HugeFrameCount", BlobBytes().Header(1, 1).U8(12).ShortText("Dent").I32(kHuge).U8(0),
                    "blend shape frames"},
        CorruptCase{"FallingFrameWeights",
                    BlobBytes()
                        .Header(1, 1)
                        .U8(12).ShortText("Dent").I32(2)
                        .F32(50).Vec3(0, 0, 1).Vec3(0, 0, 0).Vec3(0, 0, 0)
                        .F32(20).Vec3(0, 0, 2).Vec3(0, 0, 0).Vec3(0, 0, 0)
                        .U8(0),
                    "frame weights do not rise"},
        CorruptCase{"SameShapeAgainWithLowerWeight",
                    BlobBytes()
                        .Header(1, 1)
                        .U8(12).ShortText("Dent").I32(1).F32(50).Vec3(0, 0, 1).Vec3(0, 0, 0).Vec3(0, 0, 0)
                        .U8(12).ShortText("Dent").I32(1).F32(50).Vec3(0, 0, 2).Vec3(0, 0, 0).Vec3(0, 0, 0)
                        .U8(0),
                    "frame weights do not rise"},
        CorruptCase{"NameLengthOfSixBytes", BlobBytes().Header(1, 1).U8(1).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).U8(0),
                    "mesh name"},
        CorruptCase{"NameLengthAboveInt32", BlobBytes().Header(1, 1).U8(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).U8(0),
                    "mesh name"},
        CorruptCase{"NameLongerThanTheData", BlobBytes().Header(1, 1).U8(1).Raw({0xE8, 0x07}).Raw({'B', 'o'}),
                    "mesh name"},
        CorruptCase{"BlendShapeNameUnterminatedLength", BlobBytes().Header(1, 1).U8(12).Raw({0x80, 0x80}),
                    "blend shape name"},
        CorruptCase{"UnknownUVDimensionTruncated", BlobBytes().Header(4, 1).U8(6).U8(9).F32(1).F32(2).U8(0),
                    "texture coordinates"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST(MeshCorruptInputTest, EveryTruncationOfASmallBlobIsRejected) {
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh_test::MakeSmallMesh());
    LogCapture log;
    for (size_t length = 0; length < blob.size(); ++length) {
        auto target = std::make_shared<Mesh>(mesh_test::MakeStrip(2));
        const std::span<const std::uint8_t> prefix(blob.data(), length);
        ASSERT_EQ(MeshSerializerTest::DeserializeMesh(prefix, target), nullptr) << "cut at byte " << length;
        ASSERT_EQ(target->vertexCount(), mesh_test::MakeStrip(2).vertexCount()) << "cut at byte " << length;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), blob.size());
}

TEST(MeshCorruptInputTest, AnySingleByteChangeDecodesOrIsRejectedWithoutThrowing) {
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh_test::MakeSmallMesh());
    LogCapture log;
    for (size_t at = 0; at < blob.size(); ++at) {
        for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> changed = blob;
            changed[at] = value;
            ASSERT_NO_THROW(MeshSerializerTest::DeserializeMesh(changed)) << "byte " << at << " = " << int(value);
        }
    }
}

// Dimensions and widths the mesh cannot take: the entries are passed over, the set stays empty or
// the submesh gets zero indices, and the chunks after them are read where they start.
TEST(MeshCorruptInputTest, UnknownUVDimensionsArePassedOverAndLeaveTheSetEmpty) {
    for (std::uint8_t dimension : {0, 1, 5, 255}) {
        BlobBytes blob;
        blob.Header(2, 1).U8(7).U8(dimension);
        for (int f = 0; f < 2 * dimension; ++f) blob.F32(9);
        blob.U8(2).Vec3(0, 1, 0).Vec3(0, 0, 1).U8(0);
        const std::shared_ptr<Mesh> mesh = MeshSerializerTest::DeserializeMesh(blob.bytes());
        ASSERT_NE(mesh, nullptr) << "dimension " << int(dimension);
        EXPECT_EQ(mesh->GetUVDimension(1), 0);
        EXPECT_EQ(mesh->normals(), (std::vector<Vector3>{{0, 1, 0}, {0, 0, 1}})) << "dimension " << int(dimension);
    }
}

TEST(MeshCorruptInputTest, UnknownIndexWidthsGiveZeroIndicesAndStayAligned) {
    for (std::uint8_t width : {0, 3, 8}) {
        BlobBytes blob;
        blob.Header(3, 2).U8(10).U8(0).I32(3).U8(width);
        for (int b = 0; b < 3 * width; ++b) blob.U8(0xAB);
        blob.U8(10).U8(5).I32(2).U8(1).Raw({2, 1}).U8(0);
        const std::shared_ptr<Mesh> mesh = MeshSerializerTest::DeserializeMesh(blob.bytes());
        ASSERT_NE(mesh, nullptr) << "width " << int(width);
        EXPECT_EQ(mesh->GetIndices(0), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(mesh->GetIndices(1), (std::vector<int>{2, 1}));
        EXPECT_EQ(mesh->GetTopology(1), MeshTopology::Points);
    }
}

TEST(MeshCorruptInputTest, FiveByteLengthsAreRead) {
    BlobBytes blob;
    blob.Header(1, 1).U8(1).Raw({0x84, 0x80, 0x80, 0x80, 0x00}).Raw({'B', 'o', 'd', 'y'}).U8(0);
    const std::shared_ptr<Mesh> mesh = MeshSerializerTest::DeserializeMesh(blob.bytes());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "Body");
}

}  // namespace
