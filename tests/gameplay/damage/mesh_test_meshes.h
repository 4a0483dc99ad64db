#pragma once
// Meshes the mesh-file tests encode, and a comparison of every stream two meshes hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/mesh.h"
#include "tests/platform/math/math_test_support.h"

namespace mesh_test {

// Four vertices, three submeshes (the middle one empty) and every kind of chunk: the mesh whose
// blob is the golden file small_mesh.bin.
engine::Mesh MakeSmallMesh();

// A strip of `quads` quads (2 x (quads + 1) vertices) with normals and UV set 0, one triangle
// submesh.
engine::Mesh MakeStrip(int quads);

// Blob bytes of the golden file.
std::vector<std::uint8_t> GoldenBytes(const std::string& name);

// Every stream, submesh, bind pose and blend shape equal, bounds included.
void ExpectMeshesEqual(const engine::Mesh& actual, const engine::Mesh& expected);

}  // namespace mesh_test
