#include "gameplay/damage/mesh_serializer.h"

#include <algorithm>

#include "gameplay/damage/mesh_blob_decoder.h"
#include "gameplay/damage/mesh_blob_layout.h"
#include "gameplay/damage/mesh_element_io.h"
#include "platform/core/log.h"

namespace Mosk::MeshTools {

namespace Layout = MeshBlobLayout;
using engine::Mesh;
using engine::Vector4;

namespace {

// 2 unless some entry has a non-zero z (3) or w (4, settled at the first such entry).
int UVDimension(const std::vector<Vector4>& uvs) {
    int dimension = 2;
    for (const Vector4& uv : uvs) {
        if (uv.w != 0) return 4;
        if (uv.z != 0) dimension = 3;
    }
    return dimension;
}

void WriteUVSet(BinaryWriter& aWriter, int channel, const std::vector<Vector4>& uvs) {
    const int dimension = UVDimension(uvs);
    aWriter.WriteByte(static_cast<std::uint8_t>(Layout::kUVSet0 + channel));
    aWriter.WriteByte(static_cast<std::uint8_t>(dimension));
    for (const Vector4& uv : uvs) {
        aWriter.WriteSingle(uv.x);
        aWriter.WriteSingle(uv.y);
        if (dimension >= 3) aWriter.WriteSingle(uv.z);
        if (dimension == 4) aWriter.WriteSingle(uv.w);
    }
}

void WriteSubMesh(BinaryWriter& aWriter, const std::vector<int>& indices, engine::MeshTopology topology) {
    const std::uint8_t width = Layout::IndexWidthFor(*std::max_element(indices.begin(), indices.end()));
    aWriter.WriteByte(Layout::kSubMesh);
    aWriter.WriteByte(Layout::TopologyCode(topology));
    aWriter.WriteInt32(static_cast<std::int32_t>(indices.size()));
    aWriter.WriteByte(width);
    if (width == 1)
        for (int index : indices) aWriter.WriteByte(static_cast<std::uint8_t>(index));
    else if (width == 2)
        for (int index : indices) aWriter.WriteUInt16(static_cast<std::uint16_t>(index));
    else
        for (int index : indices) aWriter.WriteInt32(index);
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
        for (size_t v = 0; v < deltaVertices.size(); ++v) {
            MeshElementIO::WriteVector3(aWriter, deltaVertices[v]);
            MeshElementIO::WriteVector3(aWriter, deltaNormals[v]);
            MeshElementIO::WriteVector3(aWriter, deltaTangents[v]);
        }
    }
}

// Writes the chunk id and the stream when it holds exactly one entry per vertex.
template <class T, class WriteElement>
void WriteStream(BinaryWriter& aWriter, std::uint8_t id, const std::vector<T>& stream, size_t vertexCount,
                 WriteElement writeElement) {
    if (stream.size() != vertexCount) return;
    aWriter.WriteByte(id);
    for (const T& element : stream) writeElement(aWriter, element);
}

}  // namespace

std::vector<std::uint8_t> MeshSerializerTest::SerializeMesh(const Mesh& aMesh) {
    BinaryWriter writer;
    SerializeMesh(writer, aMesh);
    return writer.TakeBytes();
}

void MeshSerializerTest::SerializeMesh(BinaryWriter& aWriter, const Mesh& aMesh) {
    const size_t n = aMesh.vertices().size();
    aWriter.WriteUInt32(Layout::kMagic);
    aWriter.WriteInt32(aMesh.vertexCount());
    aWriter.WriteInt32(aMesh.subMeshCount());
    for (const engine::Vector3& vertex : aMesh.vertices()) MeshElementIO::WriteVector3(aWriter, vertex);

    if (!aMesh.name().empty()) {
        aWriter.WriteByte(Layout::kName);
        aWriter.WriteString(aMesh.name());
    }
    WriteStream(aWriter, Layout::kNormals, aMesh.normals(), n, MeshElementIO::WriteVector3);
    WriteStream(aWriter, Layout::kTangents, aMesh.tangents(), n, MeshElementIO::WriteVector4);
    WriteStream(aWriter, Layout::kColors, aMesh.colors(), n, [](BinaryWriter& w, engine::Color c) {
        MeshElementIO::WriteColor32(w, engine::ToColor32(c));
    });
    WriteStream(aWriter, Layout::kBoneWeights, aMesh.boneWeights(), n, MeshElementIO::WriteBoneWeight);
    std::vector<Vector4> uvs;
    for (int channel = 0; channel < Mesh::kMaxUVChannels; ++channel) {
        aMesh.GetUVs(channel, uvs);
        if (uvs.size() == n) WriteUVSet(aWriter, channel, uvs);
    }
    for (int submesh = 0; submesh < aMesh.subMeshCount(); ++submesh) {
        const std::vector<int>& indices = aMesh.GetIndices(submesh);
        if (!indices.empty()) WriteSubMesh(aWriter, indices, aMesh.GetTopology(submesh));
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
