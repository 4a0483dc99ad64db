#pragma once
// The fixed values of the damaged-mesh blob: its magic, chunk ids and stored codes.
#include <cstdint>
#include <optional>

#include "platform/render/mesh.h"

namespace Mosk::MeshTools::MeshBlobLayout {

// The bytes 4D 65 73 68, "Mesh".
constexpr std::uint32_t kMagic = 0x6873654D;

enum ChunkId : std::uint8_t {
    kEnd = 0,
    kName = 1,
    kNormals = 2,
    kTangents = 3,
    kColors = 4,
    kBoneWeights = 5,
    kUVSet0 = 6,  // sets 1 to 3 follow as 7, 8, 9
    kSubMesh = 10,
    kBindposes = 11,
    kBlendShape = 12,
};

// A decoded mesh with this many vertices or more uses 32-bit indices.
constexpr int kUInt32IndexVertexCount = 65535;

constexpr std::int64_t kVector3Bytes = 12;
constexpr std::int64_t kVector4Bytes = 16;
constexpr std::int64_t kColor32Bytes = 4;
constexpr std::int64_t kBoneWeightBytes = 32;
constexpr std::int64_t kMatrixBytes = 64;
// A submesh chunk with indices: id, topology, index count, width and at least one index byte.
constexpr std::int64_t kMinSubMeshChunkBytes = 8;
// Empty submeshes get no chunk, so no byte count bounds them; a decoder takes this many on trust
// beyond what the chunks could hold: far more than any model has, and little to allocate.
constexpr std::int64_t kEmptySubMeshAllowance = 65536;
// Weight, then per vertex a delta position, normal and tangent.
constexpr std::int64_t kBlendFrameHeaderBytes = 4;
constexpr std::int64_t kBlendFrameVertexBytes = 3 * kVector3Bytes;

// Stored topology codes: 0 triangles, 2 quads, 3 lines, 4 line strip, 5 points.
std::uint8_t TopologyCode(engine::MeshTopology topology);
std::optional<engine::MeshTopology> TopologyFromCode(std::uint8_t code);
// Bytes per stored index: 1 up to 255, 2 below 65536, else 4.
std::uint8_t IndexWidthFor(int largestIndex);
constexpr bool IsIndexWidth(std::uint8_t width) { return width == 1 || width == 2 || width == 4; }
constexpr bool IsUVDimension(std::uint8_t dimension) { return dimension >= 2 && dimension <= 4; }

}  // namespace Mosk::MeshTools::MeshBlobLayout
