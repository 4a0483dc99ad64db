#include "platform/formats/nrbf_byte_array.h"

#include <limits>
#include <stdexcept>

#include "platform/formats/nrbf_wire.h"

namespace engine::nrbf {

namespace {

constexpr size_t kEnvelopeSize = 17 + 10 + 1;  // header, array record head, message end

}  // namespace

std::vector<uint8_t> WriteByteArray(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("byte array longer than 2^31 - 1 bytes");
    }
    std::vector<uint8_t> out;
    out.reserve(kEnvelopeSize + bytes.size());
    wire::ByteSink sink(out);
    wire::WriteStreamHeader(sink);
    sink.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
    sink.I32(1);  // the root's id
    sink.I32(static_cast<int32_t>(bytes.size()));
    sink.U8(static_cast<uint8_t>(PrimitiveType::Byte));
    sink.Bytes(bytes.data(), bytes.size());
    sink.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return out;
}

Result<std::vector<uint8_t>, Error> ReadByteArray(std::span<const uint8_t> stream,
                                                  const ReadOptions& options) {
    Result<Graph, Error> graph = Read(stream, options);
    if (!graph) return graph.error();
    Object& root = *graph->Root();
    ArrayObject* array = root.AsArray();
    if (!array || !array->IsByteArray() || !array->IsSimpleVector()) {
        return Error{"root is " + root.Describe() + ", not a one-dimensional Byte array", 0};
    }
    return std::move(array->bytes);
}

}  // namespace engine::nrbf
