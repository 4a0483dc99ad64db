#pragma once
// The damaged-mesh codec: a mesh to a self-describing little-endian blob and back.
//
// Blob: magic "Mesh", vertex count, submesh count, the vertices, then chunks (an id byte and its
// payload) for the name, normals, tangents, colours, bone weights, texture coordinate sets 0 to 3,
// one per non-empty submesh, bind poses and one per blend shape, closed by a 0 byte.
//
// Decoding trusts nothing: every count is checked against the bytes left before anything is
// allocated (empty submeshes, which take none, up to a fixed allowance), and a blob that is
// truncated, has a bad magic, a negative count, an unknown topology, an index outside the
// vertices, more submesh chunks than submeshes or a malformed length gives no mesh (with a
// warning naming the reason) and leaves the target mesh as it was.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gameplay/damage/mesh_binary_reader.h"
#include "gameplay/damage/mesh_binary_writer.h"
#include "platform/render/mesh.h"

namespace Mosk::MeshTools {

class MeshSerializerTest {
public:
    MeshSerializerTest() = delete;

    static std::vector<std::uint8_t> SerializeMesh(const engine::Mesh& aMesh);
    static void SerializeMesh(BinaryWriter& aWriter, const engine::Mesh& aMesh);

    // Decodes into `aTarget` (replacing all it held), or into a new mesh when it is null, and
    // returns it; null when the blob is rejected. The reader form leaves the reader just after
    // the blob's end marker.
    static std::shared_ptr<engine::Mesh> DeserializeMesh(std::span<const std::uint8_t> aData,
                                                         std::shared_ptr<engine::Mesh> aTarget = nullptr);
    static std::shared_ptr<engine::Mesh> DeserializeMesh(BinaryReader& aReader,
                                                         std::shared_ptr<engine::Mesh> aTarget = nullptr);
};

}  // namespace Mosk::MeshTools
