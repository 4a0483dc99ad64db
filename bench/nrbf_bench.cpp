// Reading and writing a 2 MB byte[] stream, the shape of a damaged-mesh file, against the plain
// copy of the same bytes into a fresh vector, built from them so each byte is written once (the
// baseline), in the same run. A Byte array is read and written with one bulk copy, so each should
// stay close to the baseline.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/formats/nrbf_builder.h"
#include "platform/formats/nrbf_byte_array.h"
#include "platform/formats/nrbf_reader.h"
#include "platform/formats/nrbf_writer.h"

namespace {

using namespace engine::nrbf;

constexpr size_t kBlobSize = size_t{2} << 20;

const std::vector<uint8_t>& Blob() {
    static const std::vector<uint8_t> blob = [] {
        std::vector<uint8_t> bytes(kBlobSize);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
        return bytes;
    }();
    return blob;
}

const std::vector<uint8_t>& Stream() {
    static const std::vector<uint8_t> stream = WriteByteArray(Blob());
    return stream;
}

void BM_CopyBaseline(benchmark::State& state) {
    const std::vector<uint8_t>& blob = Blob();
    for (auto _ : state) {
        std::vector<uint8_t> copy(blob.begin(), blob.end());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBlobSize));
}
BENCHMARK(BM_CopyBaseline);

void BM_ReadByteArray(benchmark::State& state) {
    for (auto _ : state) {
        engine::Result<std::vector<uint8_t>, Error> bytes = ReadByteArray(Stream());
        benchmark::DoNotOptimize(bytes->data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBlobSize));
}
BENCHMARK(BM_ReadByteArray);

void BM_ReadGraph(benchmark::State& state) {
    for (auto _ : state) {
        engine::Result<Graph, Error> graph = Read(Stream());
        benchmark::DoNotOptimize(graph->Root());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBlobSize));
}
BENCHMARK(BM_ReadGraph);

void BM_WriteByteArray(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> stream = WriteByteArray(Blob());
        benchmark::DoNotOptimize(stream.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBlobSize));
}
BENCHMARK(BM_WriteByteArray);

void BM_WriteGraph(benchmark::State& state) {
    GraphBuilder builder;
    const Graph graph = builder.Finish(builder.ByteArray(Blob()));
    for (auto _ : state) {
        engine::Result<std::vector<uint8_t>, Error> stream = Write(graph);
        benchmark::DoNotOptimize(stream->data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBlobSize));
}
BENCHMARK(BM_WriteGraph);

}  // namespace

BENCHMARK_MAIN();
