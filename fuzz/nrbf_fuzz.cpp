// Fuzz target for the binary object stream reader. Any input must come back as a graph or an
// error, never a crash; a stream that reads must write back, read again to the same graph and
// rewrite to the same bytes. A broken round trip aborts, so the fuzzer reports it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/formats/nrbf_byte_array.h"
#include "platform/formats/nrbf_compare.h"
#include "platform/formats/nrbf_reader.h"
#include "platform/formats/nrbf_writer.h"

namespace {

[[noreturn]] void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "nrbf_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::nrbf;
    const std::span<const uint8_t> stream(data, size);
    ReadOptions options;
    options.max_objects = 20'000;
    options.max_values = 200'000;

    (void)ReadByteArray(stream, options);
    engine::Result<Graph, Error> graph = Read(stream, options);
    if (!graph) {
        const Error& error = graph.error();
        if (error.message.empty() || !error.offset || *error.offset > size) {
            Finding("error without a message or with an offset past the end", error.message);
        }
        return 0;
    }
    engine::Result<std::vector<uint8_t>, Error> written = Write(*graph);
    if (!written) Finding("a graph that reads does not write", written.error().message);
    engine::Result<Graph, Error> again = Read(*written, options);
    if (!again) Finding("a written graph does not read", again.error().message);
    if (std::optional<std::string> difference = GraphDifference(*graph, *again)) {
        Finding("a written graph reads back different", *difference);
    }
    engine::Result<std::vector<uint8_t>, Error> rewritten = Write(*again);
    if (!rewritten || *rewritten != *written) Finding("rewriting changes the bytes", "");
    return 0;
}
