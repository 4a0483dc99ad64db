#pragma once
// Hand-assembles streams field by field, as the published format lays them out, so tests state
// the expected bytes without going through the writer.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace engine::nrbf::testing {

inline constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class StreamBytes {
public:
    StreamBytes& U8(uint8_t value) {
        data_.push_back(value);
        return *this;
    }
    StreamBytes& Raw(std::initializer_list<uint8_t> bytes) {
        data_.insert(data_.end(), bytes);
        return *this;
    }
    StreamBytes& I16(int16_t value) { return Little(static_cast<uint16_t>(value), 2); }
    StreamBytes& I32(int32_t value) { return Little(static_cast<uint32_t>(value), 4); }
    StreamBytes& I64(int64_t value) { return Little(static_cast<uint64_t>(value), 8); }
    StreamBytes& F32(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return Little(bits, 4);
    }
    StreamBytes& F64(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        return Little(bits, 8);
    }
    // LengthPrefixedString: 7-bit length groups, then the UTF-8 bytes.
    StreamBytes& Str(std::string_view text) {
        size_t length = text.size();
        do {
            uint8_t byte = length & 0x7F;
            length >>= 7;
            data_.push_back(length ? (byte | 0x80) : byte);
        } while (length);
        data_.insert(data_.end(), text.begin(), text.end());
        return *this;
    }
    StreamBytes& Header(int32_t root_id = 1) { return U8(0).I32(root_id).I32(-1).I32(1).I32(0); }
    StreamBytes& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    StreamBytes& End() { return U8(11); }

    size_t size() const { return data_.size(); }
    const std::vector<uint8_t>& bytes() const { return data_; }
    operator std::span<const uint8_t>() const { return data_; }

private:
    StreamBytes& Little(uint64_t bits, size_t size) {
        for (size_t i = 0; i < size; ++i) data_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }

    std::vector<uint8_t> data_;
};

}  // namespace engine::nrbf::testing
