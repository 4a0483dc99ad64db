#include "gameplay/damage/mesh_serializer.h"

#include <algorithm>
#include <cstring>
#include <variant>

#include "gameplay/damage/mesh_blob_decoder.h"
#include "gameplay/damage/mesh_blob_layout.h"
#include "gameplay/damage/mesh_element_io.h"
#include "platform/core/log.h"

namespace Mosk::MeshTools {

namespace Layout = MeshBlobLayout;
using engine::Mesh;
using engine::Vector4;

namespace {

// The components a set is written with: 2 unless some entry has a non-zero z (3) or w (4,
// settled at the first such entry). A set kept with two components has neither.
int UVDimension(std::span<const engine::Vector2>) { return 2; }

int UVDimension(std::span<const engine::Vector3> uvs) {
    for (const engine::Vector3& uv : uvs)
        if (uv.z != 0) return 3;
    return 2;
}

int UVDimension(std::span<const Vector4> uvs) {
    int dimension = 2;
    for (const Vector4& uv : uvs) {
        if (uv.w != 0) return 4;
        if (uv.z != 0) dimension = 3;
    }
    return dimension;
}

// The first `kDimension` floats of each entry, which lie in order in the vector the mesh keeps.
template <size_t kDimension, class Vector>
void WriteLeadingComponents(BinaryWriter& aWriter, std::span<const Vector> uvs) {
    static_assert(kIsFloatVector<Vector> && kDimension * sizeof(float) <= sizeof(Vector));
    constexpr size_t kEntryBytes = kDimension * sizeof(float);
    std::uint8_t* at = aWriter.Extend(kEntryBytes * uvs.size());
    for (size_t i = 0; i < uvs.size(); ++i) std::memcpy(at + i * kEntryBytes, &uvs[i], kEntryBytes);
}

template <class Vector>
void WriteUVEntries(BinaryWriter& aWriter, int channel, std::span<const Vector> uvs) {
    constexpr int kStoredDimension = sizeof(Vector) / sizeof(float);
    const int dimension = UVDimension(uvs);
    aWriter.WriteByte(static_cast<std::uint8_t>(Layout::kUVSet0 + channel));
    aWriter.WriteByte(static_cast<std::uint8_t>(dimension));
    if (dimension == kStoredDimension) MeshElementIO::WriteVectors(aWriter, uvs);
    else if (dimension == 2) WriteLeadingComponents<2>(aWriter, uvs);
    else if constexpr (kStoredDimension == 4) WriteLeadingComponents<3>(aWriter, uvs);
}

void WriteUVSet(BinaryWriter& aWriter, const Mesh& aMesh, int channel) {
    std::visit([&](auto uvs) { WriteUVEntries(aWriter, channel, uvs); }, aMesh.storedUVs(channel));
}

template <class Index, class Store>
void WriteIndices(BinaryWriter& aWriter, const std::vector<int>& indices, Store store) {
    std::uint8_t* at = aWriter.Extend(sizeof(Index) * indices.size());
    for (int index : indices) {
        store(at, static_cast<Index>(index));
        at += sizeof(Index);
    }
}

void WriteSubMesh(BinaryWriter& aWriter, const std::vector<int>& indices, engine::MeshTopology topology,
                  int largestIndex) {
    const std::uint8_t width = Layout::IndexWidthFor(largestIndex);
    aWriter.WriteByte(Layout::kSubMesh);
    aWriter.WriteByte(Layout::TopologyCode(topology));
    aWriter.WriteInt32(static_cast<std::int32_t>(indices.size()));
    aWriter.WriteByte(width);
    if (width == 1)
        WriteIndices<std::uint8_t>(aWriter, indices, [](std::uint8_t* at, std::uint8_t index) { *at = index; });
    else if (width == 2)
        WriteIndices<std::uint16_t>(aWriter, indices, BinaryWriter::StoreUInt16);
    else
        WriteIndices<std::uint32_t>(aWriter, indices, BinaryWriter::StoreUInt32);
}

void WriteBlendShape(BinaryWriter& aWriter, const Mesh& aMesh, int shape) {
    aWriter.WriteByte(Layout::kBlendShape);
    aWriter.WriteString(aMesh.GetBlendShapeName(shape));
    const int frameCount = aMesh.GetBlendShapeFrameCount(shape);
    aWriter.WriteInt32(frameCount);
    std::vector<engine::Vector3> deltaVertices, deltaNormals, deltaTangents;
    for (int frame = 0; frame < frameCount; ++frame) {
        aWriter.WriteSingle(aMesh.GetBlendShapeFrameWeight(shape, frame));
        aMesh.GetBlendShapeFrameVertices(shape, frame, deltaVertices, deltaNormals, deltaTangents);
        std::uint8_t* at = aWriter.Extend(Layout::kBlendFrameVertexBytes * deltaVertices.size());
        for (size_t v = 0; v < deltaVertices.size(); ++v) {
            at = MeshElementIO::StoreVector(at, deltaVertices[v]);
            at = MeshElementIO::StoreVector(at, deltaNormals[v]);
            at = MeshElementIO::StoreVector(at, deltaTangents[v]);
        }
    }
}

// Writes the chunk id and the stream when it holds exactly one entry per vertex.
template <class T, class WriteAll>
void WriteStream(BinaryWriter& aWriter, std::uint8_t id, std::span<const T> stream, size_t vertexCount,
                 WriteAll writeAll) {
    if (stream.size() != vertexCount) return;
    aWriter.WriteByte(id);
    writeAll(aWriter, stream);
}

// At least the blob's size (indices counted at their widest), so the writer takes its memory once
// and little more than it needs.
size_t BlobBytesAtMost(const Mesh& aMesh) {
    const size_t n = aMesh.vertices().size();
    const size_t colorCount = std::visit([](auto colors) { return colors.size(); }, aMesh.storedColors());
    constexpr size_t kHeaderAndEnd = 13, kStreamIds = 4, kNameChunk = 6, kBindposeChunk = 5;
    size_t bytes = kHeaderAndEnd + kStreamIds + kNameChunk + aMesh.name().size() + kBindposeChunk +
                   Layout::kMatrixBytes * aMesh.bindposes().size() + 2 * Mesh::kMaxUVChannels +
                   Layout::kVector3Bytes * (n + aMesh.normals().size()) + Layout::kVector4Bytes * aMesh.tangents().size() +
                   Layout::kColor32Bytes * colorCount + Layout::kBoneWeightBytes * aMesh.boneWeights().size();
    for (int channel = 0; channel < Mesh::kMaxUVChannels; ++channel)
        bytes += sizeof(float) * static_cast<size_t>(aMesh.GetUVDimension(channel)) * n;
    for (int submesh = 0; submesh < aMesh.subMeshCount(); ++submesh) bytes += 7 + 4 * aMesh.GetIndices(submesh).size();
    for (int shape = 0; shape < aMesh.blendShapeCount(); ++shape)
        bytes += 11 + aMesh.GetBlendShapeName(shape).size() +
                 aMesh.GetBlendShapeFrameCount(shape) * (4 + static_cast<size_t>(Layout::kBlendFrameVertexBytes) * n);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> MeshSerializerTest::SerializeMesh(const Mesh& aMesh) {
    BinaryWriter writer;
    writer.Reserve(BlobBytesAtMost(aMesh));
    SerializeMesh(writer, aMesh);
    return writer.TakeBytes();
}

void MeshSerializerTest::SerializeMesh(BinaryWriter& aWriter, const Mesh& aMesh) {
    const size_t n = aMesh.vertices().size();
    aWriter.WriteUInt32(Layout::kMagic);
    aWriter.WriteInt32(aMesh.vertexCount());
    aWriter.WriteInt32(aMesh.subMeshCount());
    MeshElementIO::WriteVectors(aWriter, std::span(aMesh.vertices()));

    if (!aMesh.name().empty()) {
        aWriter.WriteByte(Layout::kName);
        aWriter.WriteString(aMesh.name());
    }
    WriteStream(aWriter, Layout::kNormals, std::span(aMesh.normals()), n, MeshElementIO::WriteVectors<engine::Vector3>);
    WriteStream(aWriter, Layout::kTangents, std::span(aMesh.tangents()), n, MeshElementIO::WriteVectors<Vector4>);
    std::visit(
        [&](auto colors) {
            WriteStream(aWriter, Layout::kColors, colors, n,
                        [](BinaryWriter& writer, decltype(colors) all) { MeshElementIO::WriteColor32s(writer, all); });
        },
        aMesh.storedColors());
    WriteStream(aWriter, Layout::kBoneWeights, std::span(aMesh.boneWeights()), n, MeshElementIO::WriteBoneWeights);
    // A set is either unset or one entry per vertex; with no vertices even an unset one fits.
    for (int channel = 0; channel < Mesh::kMaxUVChannels; ++channel)
        if (n == 0 || aMesh.GetUVDimension(channel) != 0) WriteUVSet(aWriter, aMesh, channel);
    for (int submesh = 0; submesh < aMesh.subMeshCount(); ++submesh) {
        const std::vector<int>& indices = aMesh.GetIndices(submesh);
        if (!indices.empty())
            WriteSubMesh(aWriter, indices, aMesh.GetTopology(submesh), aMesh.GetLargestIndex(submesh));
    }
    if (!aMesh.bindposes().empty()) {
        aWriter.WriteByte(Layout::kBindposes);
        aWriter.WriteInt32(static_cast<std::int32_t>(aMesh.bindposes().size()));
        for (const engine::Matrix4x4& pose : aMesh.bindposes()) MeshElementIO::WriteMatrix4x4(aWriter, pose);
    }
    for (int shape = 0; shape < aMesh.blendShapeCount(); ++shape) WriteBlendShape(aWriter, aMesh, shape);
    aWriter.WriteByte(Layout::kEnd);
}

std::shared_ptr<Mesh> MeshSerializerTest::DeserializeMesh(std::span<const std::uint8_t> aData,
                                                          std::shared_ptr<Mesh> aTarget) {
    BinaryReader reader(aData);
    return DeserializeMesh(reader, std::move(aTarget));
}

std::shared_ptr<Mesh> MeshSerializerTest::DeserializeMesh(BinaryReader& aReader, std::shared_ptr<Mesh> aTarget) {
    // Decode aside, so a rejected blob leaves the target whole. Like clearing it, this keeps the
    // target's name (unless the blob has one) and its index format.
    Mesh decoded;
    if (aTarget) {
        decoded.SetName(aTarget->name());
        decoded.SetIndexFormat(aTarget->indexFormat());
    }
    MeshBlobDecoder decoder(aReader);
    if (!decoder.Decode(decoded)) {
        engine::Log::Warning("[MeshSerializer] Mesh blob rejected: " + decoder.error());
        return nullptr;
    }
    if (!aTarget) return std::make_shared<Mesh>(std::move(decoded));
    *aTarget = std::move(decoded);
    return aTarget;
}

}  // namespace Mosk::MeshTools
