#pragma once
// Readers and writers of the mesh blob's elements: vectors, colours, bone weights and matrices,
// all as little-endian float32, uint8 and int32 fields; one at a time, or a whole stream in one go.
#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

#include "gameplay/damage/mesh_binary_reader.h"
#include "gameplay/damage/mesh_binary_writer.h"
#include "platform/math/color.h"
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

    // Whole streams, one element after another in the encodings above, through one stretch of
    // bytes rather than field by field. The Read forms fill `aOut` and are false (the reader
    // failed) when the data ends first.
    template <class Vector>
    static void WriteVectors(BinaryWriter& aWriter, std::span<const Vector> aVectors);
    static void WriteColor32s(BinaryWriter& aWriter, std::span<const engine::Color> aColors);
    static void WriteColor32s(BinaryWriter& aWriter, std::span<const engine::Color32> aColors);
    static void WriteBoneWeights(BinaryWriter& aWriter, std::span<const engine::BoneWeight> aWeights);
    template <class Vector>
    static bool ReadVectors(BinaryReader& aReader, std::span<Vector> aOut);
    static bool ReadColor32s(BinaryReader& aReader, std::span<engine::Color> aOut);
    static bool ReadColor32s(BinaryReader& aReader, std::span<engine::Color32> aOut);
    static bool ReadBoneWeights(BinaryReader& aReader, std::span<engine::BoneWeight> aOut);

    // One vector's float32 fields at `at` (room from Extend, bytes from ReadBytes), returning
    // the byte after them.
    template <class Vector>
    static std::uint8_t* StoreVector(std::uint8_t* at, const Vector& aVec);
    template <class Vector>
    static const std::uint8_t* LoadVector(const std::uint8_t* at, Vector& aVec);
};

// Vectors are copied as they lie in memory: the blob is little-endian like every host the game
// runs on, and a vector is its floats in order with nothing between them.
template <class Vector>
constexpr bool kIsFloatVector = (std::is_same_v<Vector, engine::Vector2> || std::is_same_v<Vector, engine::Vector3> ||
                                 std::is_same_v<Vector, engine::Vector4>) &&
                                std::is_trivially_copyable_v<Vector> && sizeof(Vector) % sizeof(float) == 0 &&
                                std::endian::native == std::endian::little;

template <class Vector>
inline std::uint8_t* MeshElementIO::StoreVector(std::uint8_t* at, const Vector& aVec) {
    static_assert(kIsFloatVector<Vector>);
    std::memcpy(at, &aVec, sizeof(Vector));
    return at + sizeof(Vector);
}

template <class Vector>
inline const std::uint8_t* MeshElementIO::LoadVector(const std::uint8_t* at, Vector& aVec) {
    static_assert(kIsFloatVector<Vector>);
    std::memcpy(&aVec, at, sizeof(Vector));
    return at + sizeof(Vector);
}

template <class Vector>
inline void MeshElementIO::WriteVectors(BinaryWriter& aWriter, std::span<const Vector> aVectors) {
    static_assert(kIsFloatVector<Vector>);
    aWriter.WriteBytes({reinterpret_cast<const std::uint8_t*>(aVectors.data()), aVectors.size_bytes()});
}

template <class Vector>
inline bool MeshElementIO::ReadVectors(BinaryReader& aReader, std::span<Vector> aOut) {
    static_assert(kIsFloatVector<Vector>);
    const std::uint8_t* bytes = aReader.ReadBytes(aOut.size_bytes());
    if (!bytes) return false;
    if (!aOut.empty()) std::memcpy(aOut.data(), bytes, aOut.size_bytes());
    return true;
}

// A colour is its four channels r, g, b, a in order: a stream of them is one flat loop over the
// channels, which the compiler vectorizes.
static_assert(sizeof(engine::Color) == 4 * sizeof(float) && std::is_trivially_copyable_v<engine::Color>);

inline void MeshElementIO::WriteColor32s(BinaryWriter& aWriter, std::span<const engine::Color> aColors) {
    const float* channels = reinterpret_cast<const float*>(aColors.data());
    const size_t count = 4 * aColors.size();
    std::uint8_t* at = aWriter.Extend(count);
    for (size_t i = 0; i < count; ++i) at[i] = engine::ToColor32Channel(channels[i]);
}

// A byte colour is its channels r, g, b, a in order with nothing between them: streams of them
// are copied as they lie.
static_assert(sizeof(engine::Color32) == 4 && std::is_trivially_copyable_v<engine::Color32>);

inline void MeshElementIO::WriteColor32s(BinaryWriter& aWriter, std::span<const engine::Color32> aColors) {
    aWriter.WriteBytes({reinterpret_cast<const std::uint8_t*>(aColors.data()), aColors.size_bytes()});
}

inline bool MeshElementIO::ReadColor32s(BinaryReader& aReader, std::span<engine::Color32> aOut) {
    const std::uint8_t* bytes = aReader.ReadBytes(aOut.size_bytes());
    if (!bytes) return false;
    if (!aOut.empty()) std::memcpy(aOut.data(), bytes, aOut.size_bytes());
    return true;
}

inline bool MeshElementIO::ReadColor32s(BinaryReader& aReader, std::span<engine::Color> aOut) {
    const size_t count = 4 * aOut.size();
    const std::uint8_t* at = aReader.ReadBytes(count);
    if (!at) return false;
    float* channels = reinterpret_cast<float*>(aOut.data());
    for (size_t i = 0; i < count; ++i) channels[i] = engine::ToColorChannel(at[i]);
    return true;
}

inline void MeshElementIO::WriteBoneWeights(BinaryWriter& aWriter, std::span<const engine::BoneWeight> aWeights) {
    std::uint8_t* at = aWriter.Extend(32 * aWeights.size());
    for (const engine::BoneWeight& w : aWeights) {
        const int bones[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float weights[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        for (int i = 0; i < 4; ++i, at += 8) {
            BinaryWriter::StoreUInt32(at, static_cast<std::uint32_t>(bones[i]));
            BinaryWriter::StoreUInt32(at + 4, std::bit_cast<std::uint32_t>(weights[i]));
        }
    }
}

inline bool MeshElementIO::ReadBoneWeights(BinaryReader& aReader, std::span<engine::BoneWeight> aOut) {
    const std::uint8_t* at = aReader.ReadBytes(32 * aOut.size());
    if (!at) return false;
    for (engine::BoneWeight& w : aOut) {
        int* bones[4] = {&w.boneIndex0, &w.boneIndex1, &w.boneIndex2, &w.boneIndex3};
        float* weights[4] = {&w.weight0, &w.weight1, &w.weight2, &w.weight3};
        for (int i = 0; i < 4; ++i, at += 8) {
            *bones[i] = static_cast<std::int32_t>(BinaryReader::LoadUInt32(at));
            *weights[i] = std::bit_cast<float>(BinaryReader::LoadUInt32(at + 4));
        }
    }
    return true;
}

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
