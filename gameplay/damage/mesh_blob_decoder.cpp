#include "gameplay/damage/mesh_blob_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "gameplay/damage/mesh_blob_layout.h"
#include "gameplay/damage/mesh_element_io.h"

namespace Mosk::MeshTools {

namespace Layout = MeshBlobLayout;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Indices stored `Stored` wide, little-endian like the host (as the vectors are), as ints, and the
// largest stored value, in the same loop, which the compiler vectorizes. An index is inside `n`
// vertices exactly when its stored value is below n: a 32-bit value that reads as a negative int
// is 2^31 or more.
template <class Stored>
std::uint32_t ReadIndices(const std::uint8_t* at, std::vector<int>& indices) {
    static_assert(std::endian::native == std::endian::little);
    int* out = indices.data();
    Stored largest = 0;
    for (size_t i = 0; i < indices.size(); ++i) {
        Stored value;
        std::memcpy(&value, at + i * sizeof(Stored), sizeof(Stored));
        out[i] = static_cast<int>(value);
        largest = std::max(largest, value);
    }
    return largest;
}

}  // namespace

bool MeshBlobDecoder::Reject(const std::string& reason) {
    if (error_.empty()) error_ = reason + " (at byte " + std::to_string(reader_.position()) + ")";
    reader_.Fail();
    return false;
}

bool MeshBlobDecoder::FitsPayload(std::int64_t count, std::int64_t elementBytes, const char* what) {
    const auto left = static_cast<std::int64_t>(reader_.remaining());
    if (count <= left && (elementBytes == 0 || count <= left / elementBytes)) return true;
    return Reject(std::string(what) + ": " + std::to_string(count) + " entries do not fit in the " +
                  std::to_string(left) + " bytes left");
}

bool MeshBlobDecoder::FitsSubMeshCount(std::int64_t count) {
    const auto left = static_cast<std::int64_t>(reader_.remaining());
    const std::int64_t most = left / Layout::kMinSubMeshChunkBytes + Layout::kEmptySubMeshAllowance;
    if (count <= most) return true;
    return Reject("submesh count " + std::to_string(count) + " is more than the " + std::to_string(left) +
                  " bytes left can hold");
}

bool MeshBlobDecoder::ReadCount(const char* what, std::int32_t& count) {
    count = reader_.ReadInt32();
    if (reader_.failed()) return Reject(std::string("the data ends inside the ") + what);
    if (count < 0) return Reject(std::string(what) + " " + std::to_string(count) + " is negative");
    return true;
}

bool MeshBlobDecoder::Decode(Mesh& mesh) {
    if (reader_.ReadUInt32() != Layout::kMagic || reader_.failed()) return Reject("not a mesh blob (bad magic)");

    std::int32_t vertexCount = 0;
    if (!ReadCount("vertex count", vertexCount)) return false;
    vertexCount_ = vertexCount;
    if (vertexCount_ >= Layout::kUInt32IndexVertexCount) mesh.SetIndexFormat(engine::IndexFormat::UInt32);
    std::int32_t subMeshCount = 0;
    if (!ReadCount("submesh count", subMeshCount)) return false;
    if (!FitsSubMeshCount(subMeshCount)) return false;
    std::vector<Vector3> vertices;
    if (!ReadStream("vertices", Layout::kVector3Bytes, MeshElementIO::ReadVectors<Vector3>, vertices)) return false;
    mesh.SetVertices(std::move(vertices));  // which also sets the bounds: the blob carries none
    mesh.SetSubMeshCount(subMeshCount);

    for (;;) {
        const std::uint8_t id = reader_.ReadByte();
        if (reader_.failed()) return Reject("the data ends before the end marker");
        if (id == Layout::kEnd) break;
        if (!ReadChunk(id, mesh)) return false;
    }
    return true;
}

bool MeshBlobDecoder::ReadChunk(std::uint8_t id, Mesh& mesh) {
    switch (id) {
        case Layout::kName: return ReadName(mesh);
        case Layout::kNormals: {
            std::vector<Vector3> normals;
            if (!ReadStream("normals", Layout::kVector3Bytes, MeshElementIO::ReadVectors<Vector3>, normals)) return false;
            mesh.SetNormals(std::move(normals));
            return true;
        }
        case Layout::kTangents: {
            std::vector<Vector4> tangents;
            if (!ReadStream("tangents", Layout::kVector4Bytes, MeshElementIO::ReadVectors<Vector4>, tangents)) return false;
            mesh.SetTangents(std::move(tangents));
            return true;
        }
        case Layout::kColors: {
            std::vector<engine::Color32> colors;
            const auto readAll = [](BinaryReader& reader, std::span<engine::Color32> out) {
                return MeshElementIO::ReadColor32s(reader, out);
            };
            if (!ReadStream("colours", Layout::kColor32Bytes, readAll, colors)) return false;
            mesh.SetColors(std::move(colors));
            return true;
        }
        case Layout::kBoneWeights: {
            std::vector<engine::BoneWeight> weights;
            if (!ReadStream("bone weights", Layout::kBoneWeightBytes, MeshElementIO::ReadBoneWeights, weights))
                return false;
            mesh.SetBoneWeights(std::move(weights));
            return true;
        }
        case Layout::kUVSet0:
        case Layout::kUVSet0 + 1:
        case Layout::kUVSet0 + 2:
        case Layout::kUVSet0 + 3: return ReadUVSet(id - Layout::kUVSet0, mesh);
        case Layout::kSubMesh: return ReadSubMesh(mesh);
        case Layout::kBindposes: return ReadBindposes(mesh);
        case Layout::kBlendShape: return ReadBlendShape(mesh);
        default: return true;  // an unknown id is a lone byte: the next byte is the next id
    }
}

bool MeshBlobDecoder::ReadName(Mesh& mesh) {
    std::string name = reader_.ReadString();
    if (reader_.failed()) return Reject("mesh name: bad length or the data ends");
    mesh.SetName(std::move(name));
    return true;
}

template <class T, class ReadAll>
bool MeshBlobDecoder::ReadStream(const char* what, std::int64_t elementBytes, ReadAll readAll, std::vector<T>& out) {
    if (!FitsPayload(vertexCount_, elementBytes, what)) return false;
    out.resize(static_cast<size_t>(vertexCount_));
    return readAll(reader_, std::span<T>(out)) || Reject(std::string("the data ends inside the ") + what);
}

bool MeshBlobDecoder::ReadUVSet(int channel, Mesh& mesh) {
    const std::uint8_t dimension = reader_.ReadByte();
    if (reader_.failed()) return Reject("the data ends inside a texture coordinate set");
    const char* what = "texture coordinates";
    switch (dimension) {
        case 2: {
            std::vector<Vector2> uvs;
            if (!ReadStream(what, 8, MeshElementIO::ReadVectors<Vector2>, uvs)) return false;
            mesh.SetUVs(channel, std::move(uvs));
            return true;
        }
        case 3: {
            std::vector<Vector3> uvs;
            if (!ReadStream(what, 12, MeshElementIO::ReadVectors<Vector3>, uvs)) return false;
            mesh.SetUVs(channel, std::move(uvs));
            return true;
        }
        case 4: {
            std::vector<Vector4> uvs;
            if (!ReadStream(what, 16, MeshElementIO::ReadVectors<Vector4>, uvs)) return false;
            mesh.SetUVs(channel, std::move(uvs));
            return true;
        }
        default: {
            // Not a dimension the mesh can take: the set stays empty, its n entries of that many
            // floats are passed over so the next chunk is read where it starts.
            const std::int64_t entryBytes = std::int64_t{dimension} * 4;
            if (!FitsPayload(vertexCount_, entryBytes, what)) return false;
            reader_.Skip(static_cast<std::uint64_t>(vertexCount_ * entryBytes));
            mesh.SetUVs(channel, std::span<const Vector2>());
            return true;
        }
    }
}

bool MeshBlobDecoder::ReadSubMesh(Mesh& mesh) {
    const std::uint8_t topologyCode = reader_.ReadByte();
    std::int32_t count = 0;
    if (!ReadCount("submesh index count", count)) return false;
    const std::uint8_t width = reader_.ReadByte();
    if (reader_.failed()) return Reject("the data ends inside a submesh");
    const std::optional<engine::MeshTopology> topology = Layout::TopologyFromCode(topologyCode);
    if (!topology) return Reject("unknown submesh topology " + std::to_string(topologyCode));
    if (nextSubMesh_ >= mesh.subMeshCount())
        return Reject("more submesh chunks than the " + std::to_string(mesh.subMeshCount()) + " submeshes");
    if (count % engine::IndicesPerPrimitive(*topology) != 0)
        return Reject(std::to_string(count) + " indices do not make whole primitives of topology " +
                      std::to_string(topologyCode));
    if (!FitsPayload(count, width, "submesh indices")) return false;

    // An unknown width gives indices of zero; its bytes are passed over all the same.
    std::vector<int> indices(static_cast<size_t>(count));
    const std::uint8_t* at = reader_.ReadBytes(static_cast<size_t>(count) * width);
    if (!at) return Reject("the data ends inside a submesh");
    std::uint32_t largest = 0;
    switch (width) {
        case 1: largest = ReadIndices<std::uint8_t>(at, indices); break;
        case 2: largest = ReadIndices<std::uint16_t>(at, indices); break;
        case 4: largest = ReadIndices<std::uint32_t>(at, indices); break;
        default: break;
    }
    // The first index outside is looked for only when there is one.
    if (!indices.empty() && largest >= static_cast<std::uint32_t>(vertexCount_)) {
        const auto outside = std::find_if(indices.begin(), indices.end(),
                                          [&](int index) { return index < 0 || index >= vertexCount_; });
        return Reject("submesh index " + std::to_string(*outside) + " is outside the " + std::to_string(vertexCount_) +
                      " vertices");
    }
    mesh.SetIndices(std::move(indices), *topology, nextSubMesh_++, largest);
    return true;
}

bool MeshBlobDecoder::ReadBindposes(Mesh& mesh) {
    std::int32_t count = 0;
    if (!ReadCount("bind pose count", count)) return false;
    if (!FitsPayload(count, Layout::kMatrixBytes, "bind poses")) return false;
    std::vector<engine::Matrix4x4> bindposes(static_cast<size_t>(count));
    for (engine::Matrix4x4& pose : bindposes) pose = MeshElementIO::ReadMatrix4x4(reader_);
    if (reader_.failed()) return Reject("the data ends inside the bind poses");
    mesh.SetBindposes(std::move(bindposes));
    return true;
}

bool MeshBlobDecoder::ReadBlendShape(Mesh& mesh) {
    const std::string name = reader_.ReadString();
    if (reader_.failed()) return Reject("blend shape name: bad length or the data ends");
    std::int32_t frameCount = 0;
    if (!ReadCount("blend shape frame count", frameCount)) return false;
    const std::int64_t frameBytes = Layout::kBlendFrameHeaderBytes + vertexCount_ * Layout::kBlendFrameVertexBytes;
    if (!FitsPayload(frameCount, frameBytes, "blend shape frames")) return false;

    // A shape of the same name earlier in the blob gets these frames appended, so the weights
    // must rise from its last one.
    std::optional<float> lastWeight;
    for (int shape = 0; shape < mesh.blendShapeCount(); ++shape)
        if (mesh.GetBlendShapeName(shape) == name)
            lastWeight = mesh.GetBlendShapeFrameWeight(shape, mesh.GetBlendShapeFrameCount(shape) - 1);

    const auto count = static_cast<size_t>(vertexCount_);
    std::vector<Vector3> deltaVertices(count), deltaNormals(count), deltaTangents(count);
    for (int frame = 0; frame < frameCount; ++frame) {
        const float weight = reader_.ReadSingle();
        const std::uint8_t* at = reader_.ReadBytes(count * Layout::kBlendFrameVertexBytes);
        if (!at) return Reject("the data ends inside blend shape '" + name + "'");
        for (size_t v = 0; v < count; ++v) {
            at = MeshElementIO::LoadVector(at, deltaVertices[v]);
            at = MeshElementIO::LoadVector(at, deltaNormals[v]);
            at = MeshElementIO::LoadVector(at, deltaTangents[v]);
        }
        if (lastWeight && weight <= *lastWeight)
            return Reject("blend shape '" + name + "': frame weights do not rise");
        mesh.AddBlendShapeFrame(name, weight, deltaVertices, deltaNormals, deltaTangents);
        lastWeight = weight;
    }
    return true;
}

}  // namespace Mosk::MeshTools
