#pragma once
// Little-endian field codec of the format, shared by the reader and the writer: integers,
// length-prefixed UTF-8 strings and primitive values. The source never reads past its end and
// says why a field could not be read; the sink grows its buffer geometrically.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/nrbf_primitive.h"

namespace engine::nrbf::wire {

class ByteSource {
public:
    explicit ByteSource(std::span<const uint8_t> data) : data_(data) {}

    size_t Position() const { return position_; }
    size_t Remaining() const { return data_.size() - position_; }

    // Each returns false and sets Problem() when the field is cut off or malformed.
    bool U8(uint8_t& out);
    bool I32(int32_t& out);
    // A view of the next n bytes, consumed.
    bool Bytes(size_t n, const uint8_t*& out);
    bool String(std::string& out);
    // Empty (with Problem() set) when the value is cut off or malformed.
    std::optional<Primitive> Value(PrimitiveType type);

    const std::string& Problem() const { return problem_; }

private:
    bool Truncated(size_t wanted);
    bool Char(char32_t& out);
    bool DecimalText(Decimal& out);

    std::span<const uint8_t> data_;
    size_t position_ = 0;
    std::string problem_;
};

class ByteSink {
public:
    explicit ByteSink(std::vector<uint8_t>& out) : out_(out) {}

    void U8(uint8_t value) { out_.push_back(value); }
    void I32(int32_t value);
    void Bytes(const uint8_t* data, size_t n);
    // The length prefix holds 31 bits: callers keep texts below 2 GiB.
    void String(std::string_view text);
    void Value(const Primitive& value);

private:
    void Fixed(uint64_t bits, size_t size);

    std::vector<uint8_t>& out_;
};

// The SerializationHeader the platform's formatter writes: root id 1, no header objects, 1.0.
void WriteStreamHeader(ByteSink& sink);

// Whether a text has the invariant form the format gives Decimal values.
bool IsDecimalText(std::string_view text);

}  // namespace engine::nrbf::wire
