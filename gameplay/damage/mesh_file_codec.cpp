#include "gameplay/damage/mesh_file_codec.h"

#include <string>

#include "platform/formats/nrbf_builder.h"

namespace Base {

namespace nrbf = engine::nrbf;

nrbf::Graph BinaryCodec<std::vector<std::uint8_t>>::ToGraph(const std::vector<std::uint8_t>& bytes) {
    nrbf::GraphBuilder builder;
    return builder.Finish(builder.ByteArray(bytes));
}

engine::Result<std::vector<std::uint8_t>, nrbf::Error> BinaryCodec<std::vector<std::uint8_t>>::FromGraph(
    const nrbf::Graph& graph) {
    const nrbf::Object* root = graph.Root();
    const nrbf::ArrayObject* array = root ? root->AsArray() : nullptr;
    if (!array || !array->IsByteArray() || !array->IsSimpleVector())
        return nrbf::Error{"root is " + (root ? root->Describe() : std::string("missing")) +
                           ", not a one-dimensional Byte array", 0};
    return array->bytes;
}

}  // namespace Base
