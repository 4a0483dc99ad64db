// The blob of a small mesh against bytes laid out by hand from the file format (golden/, written
// by make_small_mesh.py), in both directions.
#include <gtest/gtest.h>

#include "gameplay/damage/mesh_serializer.h"
#include "tests/gameplay/damage/mesh_test_meshes.h"

namespace {

using Mosk::MeshTools::MeshSerializerTest;

TEST(MeshGoldenTest, SmallMeshEncodesToTheGoldenBytes) {
    const std::vector<std::uint8_t> golden = mesh_test::GoldenBytes("small_mesh.bin");
    ASSERT_EQ(golden.size(), 726u);
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh_test::MakeSmallMesh());
    ASSERT_EQ(blob.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) ASSERT_EQ(blob[i], golden[i]) << "first difference at byte " << i;
}

TEST(MeshGoldenTest, GoldenBytesDecodeToTheSmallMesh) {
    const std::shared_ptr<engine::Mesh> mesh = MeshSerializerTest::DeserializeMesh(mesh_test::GoldenBytes("small_mesh.bin"));
    ASSERT_NE(mesh, nullptr);
    // The empty middle submesh is not stored, so the last one moves up into its place.
    engine::Mesh expected = mesh_test::MakeSmallMesh();
    expected.SetIndices(std::vector<int>{}, engine::MeshTopology::Triangles, 2);
    expected.SetIndices(std::vector<int>{3, 1}, engine::MeshTopology::Lines, 1);
    mesh_test::ExpectMeshesEqual(*mesh, expected);
    EXPECT_EQ(mesh->GetUVDimension(0), 2);
    EXPECT_EQ(mesh->GetUVDimension(1), 3);
    EXPECT_EQ(mesh->GetUVDimension(2), 4);
    EXPECT_EQ(mesh->GetUVDimension(3), 0);
}

}  // namespace
