#pragma once
// Whole files holding one object graph in the platform's binary serialisation (MS-NRBF). A record
// type says how it maps onto a graph by specialising BinaryCodec:
//
//   template <> struct Base::BinaryCodec<MyRecord> {
//       static engine::nrbf::Graph ToGraph(const MyRecord& record);
//       // Accepts only the classes and member types the record expects.
//       static engine::Result<MyRecord, engine::nrbf::Error> FromGraph(const engine::nrbf::Graph& graph);
//   };
//
// Writes go to a temporary file that is renamed over the old one, so a crash never leaves half a file.
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/base/result.h"
#include "platform/core/files.h"
#include "platform/formats/nrbf_reader.h"
#include "platform/formats/nrbf_writer.h"

namespace Base {

template <class T>
struct BinaryCodec;

template <class T>
engine::FileStatus WriteBinaryFile(const std::filesystem::path& path, const T& data) {
    engine::Result<std::vector<uint8_t>, engine::nrbf::Error> bytes =
        engine::nrbf::Write(BinaryCodec<T>::ToGraph(data));
    if (!bytes) return {"cannot write \"" + path.string() + "\": " + bytes.error().message};
    return engine::WriteFileAtomic(path, *bytes);
}

template <class T>
engine::Result<T> ReadBinaryFile(const std::filesystem::path& path) {
    engine::Result<std::vector<uint8_t>> bytes = engine::ReadFile(path);
    if (!bytes) return engine::Result<T>::Fail(bytes.error());
    engine::Result<engine::nrbf::Graph, engine::nrbf::Error> graph = engine::nrbf::Read(*bytes);
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (!graph) return engine::Result<T>::Fail("\"" + path.string() + "\": " + graph.error().message);
#pragma GCC diagnostic pop
    engine::Result<T, engine::nrbf::Error> value = BinaryCodec<T>::FromGraph(*graph);
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (!value) return engine::Result<T>::Fail("\"" + path.string() + "\": " + value.error().message);
#pragma GCC diagnostic pop
    return *std::move(value);
}

}  // namespace Base
