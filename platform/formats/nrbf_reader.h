#pragma once
// Reads one stream into a Graph. Every input is treated as untrusted: the parse is iterative (no
// recursion however deep objects nest), nothing is reserved beyond what the bytes left can hold,
// ids and references are checked (duplicates, dangling, wrong kind, metadata that is not a class
// record), and caps bound the objects and values held. Failures come back as an Error naming the
// record and its offset; the reader does not throw (only the machine running out of memory is
// turned into an Error too). Remoting calls (BinaryMethodCall, BinaryMethodReturn) are not part
// of a stored graph and are refused, as are the Null and String primitive codes where the format
// forbids them (typed members, MemberPrimitiveTyped, primitive arrays).
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/result.h"
#include "platform/formats/nrbf_error.h"
#include "platform/formats/nrbf_graph.h"

namespace engine::nrbf {

struct ReadOptions {
    // Strings, class instances and arrays in one stream.
    size_t max_objects = 100'000;
    // Member values and array elements held in all; the contents of Byte arrays are stored in
    // bulk and bounded by the stream's size instead.
    size_t max_values = 1'000'000;
};

Result<Graph, Error> Read(std::span<const uint8_t> stream, const ReadOptions& options = {});

}  // namespace engine::nrbf
