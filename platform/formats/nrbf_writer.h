#pragma once
// Writes a Graph the way the platform's binary formatter lays one out: the header (root id 1),
// then the root object and every object it reaches, breadth first. A library record comes just
// before the first record that needs it; a class record carries its member types, a later
// instance of the same class only a ClassWithId; strings are written in place at their first
// use; other objects are written as MemberReference and follow after their referrer; value-type
// instances are written in place, each with a negative id; runs of null array elements are merged.
// Ids come from one counter, as the formatter counts: every object, library and value-type
// instance takes the next number when first met (a value type its negative), and so does each
// further reference to an object other than the one met last, leaving a gap. A graph read from
// such a stream therefore writes back the same bytes, and no id names two things. A graph that
// breaks the format's rules (a value that does not fit its declared type, a count that does not
// match) gives an Error and no bytes.
#include <cstdint>
#include <vector>

#include "platform/base/result.h"
#include "platform/formats/nrbf_error.h"
#include "platform/formats/nrbf_graph.h"

namespace engine::nrbf {

Result<std::vector<uint8_t>, Error> Write(const Graph& graph);

}  // namespace engine::nrbf
