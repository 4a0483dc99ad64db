#pragma once
// The damaged-mesh file's object graph: its root is a lone one-dimensional Byte array (byte[])
// holding the mesh blob, so QuavHelper::Save and Load can write and read the blob.
#include <cstdint>
#include <vector>

#include "foundation/core/binary_file.h"
#include "platform/formats/nrbf_error.h"
#include "platform/formats/nrbf_graph.h"

namespace Base {

template <>
struct BinaryCodec<std::vector<std::uint8_t>> {
    static engine::nrbf::Graph ToGraph(const std::vector<std::uint8_t>& bytes);
    // Accepts only a zero-based one-dimensional Byte array as the root.
    static engine::Result<std::vector<std::uint8_t>, engine::nrbf::Error> FromGraph(const engine::nrbf::Graph& graph);
};

}  // namespace Base
