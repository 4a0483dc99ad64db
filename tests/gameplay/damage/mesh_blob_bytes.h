#pragma once
// Builds blob bytes field by field, little-endian, for the hand-made (and hostile) blobs of the
// decoder tests.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace mesh_test {

class BlobBytes {
public:
    BlobBytes& U8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    BlobBytes& Raw(std::initializer_list<std::uint8_t> values) {
        bytes_.insert(bytes_.end(), values);
        return *this;
    }
    BlobBytes& U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
        return *this;
    }
    BlobBytes& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    BlobBytes& F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
    BlobBytes& Vec3(float x, float y, float z) { return F32(x).F32(y).F32(z); }
    // One-byte length (under 128), then the bytes.
    BlobBytes& ShortText(std::string_view s) {
        U8(static_cast<std::uint8_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    // Magic, vertex count, submesh count and `vertexCount` vertices along x.
    BlobBytes& Header(std::int32_t vertexCount, std::int32_t subMeshCount) {
        U32(0x6873654D).I32(vertexCount).I32(subMeshCount);
        for (int i = 0; i < vertexCount; ++i) Vec3(static_cast<float>(i), 0, 0);
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace mesh_test
