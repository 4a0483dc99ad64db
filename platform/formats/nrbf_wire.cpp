#include "platform/formats/nrbf_wire.h"

#include <algorithm>
#include <bit>

namespace engine::nrbf::wire {

namespace {

constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

uint64_t LoadLittle(const uint8_t* p, size_t size) {
    uint64_t bits = 0;
    for (size_t i = 0; i < size; ++i) bits |= uint64_t{p[i]} << (8 * i);
    return bits;
}

}  // namespace

bool IsDecimalText(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const size_t integer_start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == integer_start) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    const size_t fraction_start = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > fraction_start && i == text.size();
}

bool ByteSource::Truncated(size_t wanted) {
    problem_ = "stream ends after " + std::to_string(Remaining()) + " of " +
               std::to_string(wanted) + " bytes";
    return false;
}

bool ByteSource::U8(uint8_t& out) {
    if (Remaining() < 1) return Truncated(1);
    out = data_[position_++];
    return true;
}

bool ByteSource::I32(int32_t& out) {
    if (Remaining() < 4) return Truncated(4);
    out = static_cast<int32_t>(static_cast<uint32_t>(LoadLittle(data_.data() + position_, 4)));
    position_ += 4;
    return true;
}

bool ByteSource::Bytes(size_t n, const uint8_t*& out) {
    if (Remaining() < n) return Truncated(n);
    out = data_.data() + position_;
    position_ += n;
    return true;
}

bool ByteSource::String(std::string& out) {
    // Length: 7 bits per byte, low groups first, at most 5 bytes and 31 bits.
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t byte = 0;
        if (!U8(byte)) return false;
        if (i == 4 && byte > 0x07) {
            problem_ = "string length prefix exceeds 31 bits";
            return false;
        }
        length |= uint32_t{byte & 0x7Fu} << (7 * i);
        if ((byte & 0x80) == 0) break;
    }
    if (length > Remaining()) {
        problem_ = "string length " + std::to_string(length) + " exceeds remaining bytes " +
                   std::to_string(Remaining());
        return false;
    }
    out.assign(reinterpret_cast<const char*>(data_.data() + position_), length);
    position_ += length;
    return true;
}

bool ByteSource::Char(char32_t& out) {
    // One UTF-8 sequence holding one UTF-16 code unit that is not a surrogate.
    uint8_t lead = 0;
    if (!U8(lead)) return false;
    size_t extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0Fu, minimum = 0x800;
    } else {
        problem_ = "Char is not a UTF-8 sequence of one to three bytes";
        return false;
    }
    for (size_t i = 0; i < extra; ++i) {
        uint8_t next = 0;
        if (!U8(next)) return false;
        if ((next & 0xC0) != 0x80) {
            problem_ = "Char is not valid UTF-8";
            return false;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < minimum || (code >= 0xD800 && code <= 0xDFFF)) {
        problem_ = "Char is not valid UTF-8";
        return false;
    }
    out = code;
    return true;
}

bool ByteSource::DecimalText(Decimal& out) {
    if (!String(out.text)) return false;
    if (!IsDecimalText(out.text)) {
        problem_ = "Decimal text \"" + out.text.substr(0, 40) + "\" is not a number";
        return false;
    }
    return true;
}

std::optional<Primitive> ByteSource::Value(PrimitiveType type) {
    if (type == PrimitiveType::Char) {
        char32_t code = 0;
        if (!Char(code)) return std::nullopt;
        return Primitive(code);
    }
    if (type == PrimitiveType::Decimal) {
        Decimal number;
        if (!DecimalText(number)) return std::nullopt;
        return Primitive(std::move(number));
    }
    const size_t size = FixedPrimitiveSize(type);
    if (size == 0) {
        problem_ = "primitive type " + std::string(PrimitiveTypeName(type)) + " has no value";
        return std::nullopt;
    }
    if (Remaining() < size) {
        Truncated(size);
        return std::nullopt;
    }
    const uint64_t bits = LoadLittle(data_.data() + position_, size);
    position_ += size;
    switch (type) {
        case PrimitiveType::Boolean: return Primitive(bits != 0);
        case PrimitiveType::Byte: return Primitive(static_cast<uint8_t>(bits));
        case PrimitiveType::SByte: return Primitive(static_cast<int8_t>(bits));
        case PrimitiveType::Int16: return Primitive(static_cast<int16_t>(bits));
        case PrimitiveType::UInt16: return Primitive(static_cast<uint16_t>(bits));
        case PrimitiveType::Int32: return Primitive(static_cast<int32_t>(bits));
        case PrimitiveType::UInt32: return Primitive(static_cast<uint32_t>(bits));
        case PrimitiveType::Int64: return Primitive(static_cast<int64_t>(bits));
        case PrimitiveType::UInt64: return Primitive(bits);
        case PrimitiveType::Single:
            return Primitive(std::bit_cast<float>(static_cast<uint32_t>(bits)));
        case PrimitiveType::Double: return Primitive(std::bit_cast<double>(bits));
        case PrimitiveType::TimeSpan: return Primitive(TimeSpan{static_cast<int64_t>(bits)});
        case PrimitiveType::DateTime:
            return Primitive(DateTime{static_cast<int64_t>(bits & kTicksMask),
                                      static_cast<uint8_t>(bits >> 62)});
        default: return std::nullopt;  // sizes above cover every fixed-size type
    }
}

void WriteStreamHeader(ByteSink& sink) {
    sink.U8(0);    // SerializationHeader
    sink.I32(1);   // root id
    sink.I32(-1);  // no header objects
    sink.I32(1);   // major version
    sink.I32(0);   // minor version
}

void ByteSink::I32(int32_t value) { Fixed(static_cast<uint32_t>(value), 4); }

void ByteSink::Fixed(uint64_t bits, size_t size) {
    for (size_t i = 0; i < size; ++i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void ByteSink::Bytes(const uint8_t* data, size_t n) {
    if (n == 0) return;
    const size_t needed = out_.size() + n;
    if (needed > out_.capacity()) {
        // Room for a short tail too, so a large block followed by a few bytes moves once.
        out_.reserve(std::max(out_.capacity() * 2, needed + 64));
    }
    out_.insert(out_.end(), data, data + n);
}

void ByteSink::String(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    do {
        uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        out_.push_back(byte);
    } while (length != 0);
    Bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void ByteSink::Value(const Primitive& value) {
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                U8(v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, char32_t>) {
                // One code unit: one to three UTF-8 bytes.
                const uint32_t code = v;
                if (code < 0x80) {
                    U8(static_cast<uint8_t>(code));
                } else if (code < 0x800) {
                    U8(static_cast<uint8_t>(0xC0 | (code >> 6)));
                    U8(static_cast<uint8_t>(0x80 | (code & 0x3F)));
                } else {
                    U8(static_cast<uint8_t>(0xE0 | (code >> 12)));
                    U8(static_cast<uint8_t>(0x80 | ((code >> 6) & 0x3F)));
                    U8(static_cast<uint8_t>(0x80 | (code & 0x3F)));
                }
            } else if constexpr (std::is_same_v<T, Decimal>) {
                String(v.text);
            } else if constexpr (std::is_same_v<T, float>) {
                Fixed(std::bit_cast<uint32_t>(v), 4);
            } else if constexpr (std::is_same_v<T, double>) {
                Fixed(std::bit_cast<uint64_t>(v), 8);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                Fixed(static_cast<uint64_t>(v.ticks), 8);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                Fixed((static_cast<uint64_t>(v.ticks) & kTicksMask) | (uint64_t{v.kind} << 62), 8);
            } else {
                Fixed(static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v)), sizeof(T));
            }
        },
        value.storage());
}

}  // namespace engine::nrbf::wire
