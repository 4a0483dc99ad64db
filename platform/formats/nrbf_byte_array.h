#pragma once
// A stream whose root is one byte array (byte[]), the wrapper of the damaged-mesh files: header,
// ArraySinglePrimitive of Byte, MessageEnd. Both directions copy the bytes once, in bulk.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/result.h"
#include "platform/formats/nrbf_error.h"
#include "platform/formats/nrbf_reader.h"

namespace engine::nrbf {

// The exact bytes the platform's binary formatter writes for a byte[]. Arrays hold at most
// 2^31 - 1 elements: a larger input throws std::length_error.
std::vector<uint8_t> WriteByteArray(std::span<const uint8_t> bytes);

// The bytes of a stream whose root is a one-dimensional, zero-based Byte array; an Error when the
// stream is malformed or its root is something else.
Result<std::vector<uint8_t>, Error> ReadByteArray(std::span<const uint8_t> stream,
                                                  const ReadOptions& options = {});

}  // namespace engine::nrbf
