#pragma once
// Little-endian reader of the damaged-mesh blob's primitives over a byte span.
//
// Reading past the end, or a malformed length, marks the reader failed; from then on every read
// returns zero and the reader stays failed, so a decoder can read a whole record and check once.
// The fixed-size reads are inline; streams of many elements take their bytes with one ReadBytes.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Mosk::MeshTools {

class BinaryReader {
public:
    // `aData` must outlive the reader.
    explicit BinaryReader(std::span<const std::uint8_t> aData) : data_(aData) {}

    std::uint8_t ReadByte() { return Take(1) ? data_[position_ - 1] : 0; }
    std::uint16_t ReadUInt16() { return Take(2) ? LoadUInt16(data_.data() + position_ - 2) : 0; }
    std::uint32_t ReadUInt32() { return Take(4) ? LoadUInt32(data_.data() + position_ - 4) : 0; }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    float ReadSingle() { return std::bit_cast<float>(ReadUInt32()); }
    // At most five bytes and a value that fits a non-negative int32; anything else fails.
    std::int32_t Read7BitEncodedInt();
    // A 7-bit encoded byte length, then that many bytes; a length beyond the data fails.
    std::string ReadString();
    // Moves past `bytes` bytes; fails when fewer are left.
    void Skip(std::uint64_t bytes);
    // The next `count` bytes, moved past; null (and failed) when fewer are left.
    const std::uint8_t* ReadBytes(std::size_t count) { return Take(count) ? data_.data() + position_ - count : nullptr; }

    // Little-endian loads from bytes given by ReadBytes.
    static std::uint16_t LoadUInt16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
    static std::uint32_t LoadUInt32(const std::uint8_t* p) {
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return data_.size() - position_; }
    bool failed() const { return failed_; }
    void Fail() {
        failed_ = true;
        position_ = data_.size();
    }

private:
    // True, with the bytes consumed, when `count` bytes are left; otherwise the reader fails.
    // (Once failed, nothing is left.)
    bool Take(std::size_t count) {
        if (count > remaining()) {
            Fail();
            return false;
        }
        position_ += count;
        return true;
    }

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace Mosk::MeshTools
