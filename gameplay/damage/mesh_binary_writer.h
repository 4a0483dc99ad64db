#pragma once
// Little-endian writer of the damaged-mesh blob's primitives into a growing memory buffer of its
// own. The fixed-size writes are inline; streams of many elements go through Extend (room to fill
// in one go) or WriteBytes (one bulk copy): a car body is a few hundred thousand fields.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Mosk::MeshTools {

class BinaryWriter {
public:
    void WriteByte(std::uint8_t value) { buffer_.push_back(value); }
    void WriteUInt16(std::uint16_t value) { StoreUInt16(Extend(2), value); }
    void WriteUInt32(std::uint32_t value) { StoreUInt32(Extend(4), value); }
    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    void WriteSingle(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }
    // 7 bits a byte, low groups first, the high bit set while more follow.
    void Write7BitEncodedInt(std::uint32_t value);
    // The UTF-8 byte length as a 7-bit encoded integer, then the bytes.
    void WriteString(std::string_view utf8);
    void WriteBytes(std::span<const std::uint8_t> bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }

    // Room for `count` more bytes at the end, already counted as written, for the caller to fill.
    std::uint8_t* Extend(std::size_t count) {
        const std::size_t at = buffer_.size();
        buffer_.resize(at + count);
        return buffer_.data() + at;
    }
    // Makes room for `count` more bytes at once, so the writes that follow do not reallocate.
    void Reserve(std::size_t count) { buffer_.reserve(buffer_.size() + count); }

    // Little-endian stores into room from Extend.
    static void StoreUInt16(std::uint8_t* at, std::uint16_t value) {
        at[0] = static_cast<std::uint8_t>(value);
        at[1] = static_cast<std::uint8_t>(value >> 8);
    }
    static void StoreUInt32(std::uint8_t* at, std::uint32_t value) {
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                       static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
        std::memcpy(at, bytes, 4);
    }

    // The bytes written so far.
    std::span<const std::uint8_t> bytes() const { return buffer_; }
    // Hands the written bytes over; the writer starts empty again.
    std::vector<std::uint8_t> TakeBytes() { return std::exchange(buffer_, {}); }

private:
    std::vector<std::uint8_t> buffer_;
};

}  // namespace Mosk::MeshTools
