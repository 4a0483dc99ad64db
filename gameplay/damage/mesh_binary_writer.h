#pragma once
// Little-endian writer of the damaged-mesh blob's primitives into a growing memory buffer of its
// own. The fixed-size writes are inline and store whole words: a car body is a few hundred
// thousand of them.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace Mosk::MeshTools {

class BinaryWriter {
public:
    void WriteByte(std::uint8_t value) { *Grow(1) = value; }
    void WriteUInt16(std::uint16_t value) {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
        std::memcpy(Grow(2), bytes, 2);
    }
    void WriteUInt32(std::uint32_t value) {
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                       static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
        std::memcpy(Grow(4), bytes, 4);
    }
    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    void WriteSingle(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }
    // 7 bits a byte, low groups first, the high bit set while more follow.
    void Write7BitEncodedInt(std::uint32_t value);
    // The UTF-8 byte length as a 7-bit encoded integer, then the bytes.
    void WriteString(std::string_view utf8);

    // The bytes written so far.
    std::span<const std::uint8_t> bytes() const { return {buffer_.data(), size_}; }
    // Hands the written bytes over; the writer starts empty again.
    std::vector<std::uint8_t> TakeBytes();

private:
    // Room for `count` more bytes, already counted as written.
    std::uint8_t* Grow(std::size_t count) {
        if (buffer_.size() - size_ < count) Expand(count);
        std::uint8_t* at = buffer_.data() + size_;
        size_ += count;
        return at;
    }
    void Expand(std::size_t count);

    std::vector<std::uint8_t> buffer_;  // written bytes, then spare room
    std::size_t size_ = 0;
};

}  // namespace Mosk::MeshTools
