#pragma once
// Checked decoding of one mesh blob into a fresh mesh. Each count is bounded by the bytes left
// before anything is allocated (empty submeshes, which take no bytes, up to a fixed allowance), so
// a hostile blob costs little more memory than its own size.
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/damage/mesh_binary_reader.h"
#include "platform/render/mesh.h"

namespace Mosk::MeshTools {

class MeshBlobDecoder {
public:
    explicit MeshBlobDecoder(BinaryReader& aReader) : reader_(aReader) {}

    // Fills `mesh` (expected empty) from the blob; false with error() set when it is rejected,
    // in which case `mesh` holds a partial result that must be thrown away.
    bool Decode(engine::Mesh& mesh);
    const std::string& error() const { return error_; }

private:
    bool Reject(const std::string& reason);
    // True when `count` elements of `elementBytes` each fit in the bytes left (and so does the
    // count itself, for elements that take no bytes); otherwise rejects.
    bool FitsPayload(std::int64_t count, std::int64_t elementBytes, const char* what);
    // True when the bytes left could hold a chunk for every submesh with indices, the others
    // taken on trust up to a fixed allowance (they need no bytes); otherwise rejects.
    bool FitsSubMeshCount(std::int64_t count);
    bool ReadCount(const char* what, std::int32_t& count);

    bool ReadChunk(std::uint8_t id, engine::Mesh& mesh);
    bool ReadName(engine::Mesh& mesh);
    // One entry per vertex, read by `readAll` (one of MeshElementIO's stream readers).
    template <class T, class ReadAll>
    bool ReadStream(const char* what, std::int64_t elementBytes, ReadAll readAll, std::vector<T>& out);
    bool ReadUVSet(int channel, engine::Mesh& mesh);
    bool ReadSubMesh(engine::Mesh& mesh);
    bool ReadBindposes(engine::Mesh& mesh);
    bool ReadBlendShape(engine::Mesh& mesh);

    BinaryReader& reader_;
    std::string error_;
    int vertexCount_ = 0;
    int nextSubMesh_ = 0;
};

}  // namespace Mosk::MeshTools
