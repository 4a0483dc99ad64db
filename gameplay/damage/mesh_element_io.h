#pragma once
// Readers and writers of the mesh blob's elements: vectors, colours, bone weights and matrices,
// all as little-endian float32, uint8 and int32 fields. Inline: they run once per vertex and stream.
#include "gameplay/damage/mesh_binary_reader.h"
#include "gameplay/damage/mesh_binary_writer.h"
#include "platform/math/color32.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/render/mesh.h"

namespace Mosk::MeshTools {

class MeshElementIO {
public:
    MeshElementIO() = delete;

    static void WriteVector2(BinaryWriter& aWriter, engine::Vector2 aVec);
    static void WriteVector3(BinaryWriter& aWriter, engine::Vector3 aVec);
    static void WriteVector4(BinaryWriter& aWriter, engine::Vector4 aVec);
    static void WriteColor32(BinaryWriter& aWriter, engine::Color32 aCol);
    // Four pairs of (int32 bone index, float32 weight), bone 0 first.
    static void WriteBoneWeight(BinaryWriter& aWriter, const engine::BoneWeight& aWeight);
    // Sixteen float32 in row order: m00, m01, m02, m03, m10, ... m33.
    static void WriteMatrix4x4(BinaryWriter& aWriter, const engine::Matrix4x4& aMat);

    static engine::Vector2 ReadVector2(BinaryReader& aReader);
    static engine::Vector3 ReadVector3(BinaryReader& aReader);
    static engine::Vector4 ReadVector4(BinaryReader& aReader);
    static engine::Color32 ReadColor32(BinaryReader& aReader);
    static engine::BoneWeight ReadBoneWeight(BinaryReader& aReader);
    static engine::Matrix4x4 ReadMatrix4x4(BinaryReader& aReader);
};

inline void MeshElementIO::WriteVector2(BinaryWriter& aWriter, engine::Vector2 aVec) {
    aWriter.WriteSingle(aVec.x);
    aWriter.WriteSingle(aVec.y);
}

inline void MeshElementIO::WriteVector3(BinaryWriter& aWriter, engine::Vector3 aVec) {
    aWriter.WriteSingle(aVec.x);
    aWriter.WriteSingle(aVec.y);
    aWriter.WriteSingle(aVec.z);
}

inline void MeshElementIO::WriteVector4(BinaryWriter& aWriter, engine::Vector4 aVec) {
    aWriter.WriteSingle(aVec.x);
    aWriter.WriteSingle(aVec.y);
    aWriter.WriteSingle(aVec.z);
    aWriter.WriteSingle(aVec.w);
}

inline void MeshElementIO::WriteColor32(BinaryWriter& aWriter, engine::Color32 aCol) {
    aWriter.WriteByte(aCol.r);
    aWriter.WriteByte(aCol.g);
    aWriter.WriteByte(aCol.b);
    aWriter.WriteByte(aCol.a);
}

inline void MeshElementIO::WriteBoneWeight(BinaryWriter& aWriter, const engine::BoneWeight& aWeight) {
    aWriter.WriteInt32(aWeight.boneIndex0);
    aWriter.WriteSingle(aWeight.weight0);
    aWriter.WriteInt32(aWeight.boneIndex1);
    aWriter.WriteSingle(aWeight.weight1);
    aWriter.WriteInt32(aWeight.boneIndex2);
    aWriter.WriteSingle(aWeight.weight2);
    aWriter.WriteInt32(aWeight.boneIndex3);
    aWriter.WriteSingle(aWeight.weight3);
}

inline void MeshElementIO::WriteMatrix4x4(BinaryWriter& aWriter, const engine::Matrix4x4& aMat) {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) aWriter.WriteSingle(aMat(row, column));
}

inline engine::Vector2 MeshElementIO::ReadVector2(BinaryReader& aReader) {
    const float x = aReader.ReadSingle();
    const float y = aReader.ReadSingle();
    return {x, y};
}

inline engine::Vector3 MeshElementIO::ReadVector3(BinaryReader& aReader) {
    const float x = aReader.ReadSingle();
    const float y = aReader.ReadSingle();
    const float z = aReader.ReadSingle();
    return {x, y, z};
}

inline engine::Vector4 MeshElementIO::ReadVector4(BinaryReader& aReader) {
    const float x = aReader.ReadSingle();
    const float y = aReader.ReadSingle();
    const float z = aReader.ReadSingle();
    const float w = aReader.ReadSingle();
    return {x, y, z, w};
}

inline engine::Color32 MeshElementIO::ReadColor32(BinaryReader& aReader) {
    const std::uint8_t r = aReader.ReadByte();
    const std::uint8_t g = aReader.ReadByte();
    const std::uint8_t b = aReader.ReadByte();
    const std::uint8_t a = aReader.ReadByte();
    return {r, g, b, a};
}

inline engine::BoneWeight MeshElementIO::ReadBoneWeight(BinaryReader& aReader) {
    engine::BoneWeight weight;
    weight.boneIndex0 = aReader.ReadInt32();
    weight.weight0 = aReader.ReadSingle();
    weight.boneIndex1 = aReader.ReadInt32();
    weight.weight1 = aReader.ReadSingle();
    weight.boneIndex2 = aReader.ReadInt32();
    weight.weight2 = aReader.ReadSingle();
    weight.boneIndex3 = aReader.ReadInt32();
    weight.weight3 = aReader.ReadSingle();
    return weight;
}

inline engine::Matrix4x4 MeshElementIO::ReadMatrix4x4(BinaryReader& aReader) {
    engine::Matrix4x4 matrix;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) matrix(row, column) = aReader.ReadSingle();
    return matrix;
}

}  // namespace Mosk::MeshTools
