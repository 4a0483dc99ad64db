// Encoding and decoding the damaged-mesh blob of a 20,000-vertex car body (normals, two UV sets,
// colours, one triangle submesh), against a plain copy of the same blob bytes into a fresh vector,
// built from them so each byte is written once (the baseline), in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "gameplay/damage/mesh_serializer.h"
#include "platform/render/mesh.h"

namespace {

using namespace engine;
using Mosk::MeshTools::MeshSerializerTest;

constexpr int kColumns = 100;
constexpr int kRows = 200;  // 20,000 vertices

// Built once, on the first call, by the static's initialiser. Later calls return the same mesh, so
// the encoder and Blob() work from identical data.
const Mesh& CarBody() {
    static const Mesh mesh = [] {
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uv0, uv1;
        std::vector<Color> colors;
        std::vector<int> indices;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Dividing by kColumns - 1 puts the last column exactly on the far edge: column 0
                // gives angle 0 and column 99 gives pi, a half shell open below.
                const float angle = column * 3.14159265f / (kColumns - 1);
                vertices.push_back({std::cos(angle), std::sin(angle) * 0.6f, row * 0.02f});
                normals.push_back({std::cos(angle), std::sin(angle), 0});
                uv0.push_back({column / float(kColumns - 1), row / float(kRows - 1)});
                uv1.push_back({column / float(kColumns - 1) * 0.5f, row / float(kRows - 1) * 0.5f});
                colors.push_back({0.8f, 0.1f, 0.1f, 1});
                // The last row and last column start no quad, as their neighbours would lie
                // outside the grid. That leaves 199 * 99 = 19,701 quads, or 118,206 indices.
                if (row + 1 < kRows && column + 1 < kColumns) {
                    const int a = row * kColumns + column;
                    // Two triangles sharing the diagonal from a to a + kColumns + 1. For row 1,
                    // column 2, a is 102 and the corners are 102, 202, 203 and 102, 203, 103.
                    for (int corner : {a, a + kColumns, a + kColumns + 1, a, a + kColumns + 1, a + 1})
                        indices.push_back(corner);
                }
            }
        }
        Mesh body;
        body.SetName("Body");
        body.SetVertices(vertices);
        body.SetNormals(normals);
        body.SetUVs(0, std::span<const Vector2>(uv0));
        body.SetUVs(1, std::span<const Vector2>(uv1));
        body.SetColors(colors);
        body.SetIndices(indices, MeshTopology::Triangles, 0);
        return body;
    }();
    return mesh;
}

const std::vector<uint8_t>& Blob() {
    static const std::vector<uint8_t> blob = MeshSerializerTest::SerializeMesh(CarBody());
    return blob;
}

void BM_CopyBaseline(benchmark::State& state) {
    const std::vector<uint8_t>& blob = Blob();
    for (auto _ : state) {
        std::vector<uint8_t> copy(blob.begin(), blob.end());
        // Without this and the clobber below, the optimiser could drop a copy that nothing reads.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * blob.size()));
}
BENCHMARK(BM_CopyBaseline);

void BM_EncodeCarBody(benchmark::State& state) {
    // Fetched before the loop so that building the mesh is not timed.
    const Mesh& body = CarBody();
    for (auto _ : state) {
        std::vector<uint8_t> blob = MeshSerializerTest::SerializeMesh(body);
        benchmark::DoNotOptimize(blob.data());
        benchmark::ClobberMemory();
    }
    // Encoded bytes set the rate here too, so all three throughputs compare directly. If this call
    // is the first to build the blob, that happens after timing has ended.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Blob().size()));
}
BENCHMARK(BM_EncodeCarBody);

void BM_DecodeCarBody(benchmark::State& state) {
    const std::vector<uint8_t>& blob = Blob();
    for (auto _ : state) {
        // The pointer goes out of scope in each pass, so releasing it counts towards the decode
        // time.
        std::shared_ptr<Mesh> mesh = MeshSerializerTest::DeserializeMesh(blob);
        benchmark::DoNotOptimize(mesh.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * blob.size()));
}
BENCHMARK(BM_DecodeCarBody);

}  // namespace

BENCHMARK_MAIN();
