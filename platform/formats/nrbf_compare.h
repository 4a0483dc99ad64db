#pragma once
// Structural comparison of two graphs from their roots: same classes, members, values, arrays
// and strings, and the same sharing of reference-type objects (cycles included). Stream ids are
// not compared. Value-type instances compare by content, as copies.
#include <optional>
#include <string>

#include "platform/formats/nrbf_graph.h"

namespace engine::nrbf {

// Empty when the graphs are the same; otherwise where they first differ.
std::optional<std::string> GraphDifference(const Graph& a, const Graph& b);

}  // namespace engine::nrbf
