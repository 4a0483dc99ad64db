#pragma once
// Whole files holding one object graph in the platform's binary serialisation (MS-NRBF). A record
// type says how it maps onto a graph by specialising BinaryCodec:
//
//   template <> struct Base::BinaryCodec<MyRecord> {
//       static engine::nrbf::Graph ToGraph(const MyRecord& record);
//       // Accepts only the classes and member types the record expects.
//       static engine::nrbf::Result<MyRecord> FromGraph(const engine::nrbf::Graph& graph);
//   };
//
// Writes go to a temporary file that is renamed over the old one, so a crash never leaves half a file.
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/core/files.h"
#include "platform/formats/nrbf_reader.h"
#include "platform/formats/nrbf_writer.h"

namespace Base {

template <class T>
struct BinaryCodec;

template <class T>
engine::FileStatus WriteBinaryFile(const std::filesystem::path& path, const T& data) {
    engine::nrbf::Result<std::vector<uint8_t>> bytes = engine::nrbf::Write(BinaryCodec<T>::ToGraph(data));
    if (!bytes) return {"cannot write \"" + path.string() + "\": " + bytes.Failure().message};
    return engine::WriteFileAtomic(path, bytes.Value());
}

template <class T>
engine::FileResult<T> ReadBinaryFile(const std::filesystem::path& path) {
    engine::FileResult<std::vector<uint8_t>> bytes = engine::ReadFile(path);
    if (!bytes) return engine::FileResult<T>::Fail(bytes.error());
    engine::nrbf::Result<engine::nrbf::Graph> graph = engine::nrbf::Read(*bytes);
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (!graph) return engine::FileResult<T>::Fail("\"" + path.string() + "\": " + graph.Failure().message);
#pragma GCC diagnostic pop
    engine::nrbf::Result<T> value = BinaryCodec<T>::FromGraph(graph.Value());
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (!value) return engine::FileResult<T>::Fail("\"" + path.string() + "\": " + value.Failure().message);
#pragma GCC diagnostic pop
    return engine::FileResult<T>::Ok(std::move(value).Value());
}

}  // namespace Base
