// One damaging collision on a 20,000-vertex car body: two contacts denting the render mesh (with the
// projection and noise terms) and a 600-vertex collision mesh, then the meshes written back with
// their normals and bounds and the collider refitted; against a plain pass that moves every vertex
// of the same body twice (the baseline), in the same run. A crash has to fit in a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/median_reporter.h"
#include "gameplay/damage/vehicle_damage.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace {

using engine::Vector3;

// A half-cylinder shell along z: `columns` round, `rows` long.
std::shared_ptr<engine::Mesh> Shell(int columns, int rows, float length) {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const float angle = static_cast<float>(column) * 3.14159265f / static_cast<float>(columns - 1);
            vertices.push_back({std::cos(angle), std::sin(angle) * 0.6f,
                                static_cast<float>(row) * length / static_cast<float>(rows - 1) - length / 2});
            if (row + 1 < rows && column + 1 < columns) {
                const int a = row * columns + column;
                indices.insert(indices.end(), {a, a + columns, a + columns + 1, a, a + columns + 1, a + 1});
            }
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices), engine::MeshTopology::Triangles, 0);
    mesh->RecalculateNormals();
    return mesh;
}

// A head-on hit at 20 m/s on the front of the body, at two contact points.
const std::vector<Vector3> kContacts{{0.3f, 0.5f, 2.0f}, {-0.3f, 0.5f, 2.0f}};
const Vector3 kHit{0, 0, -20};

struct DamagedCar {
    engine::Engine world;
    QuavGame::Ultilities::VehicleDamage* damage = nullptr;

    DamagedCar() {
        engine::Prefs::UseMemory();
        engine::ConstructionScope scope;
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        engine::GameObject* body = engine::GameObject::Create("Body", &car->transform());
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(Shell(100, 200, 4.5f));
        body->AddComponent<engine::MeshRenderer>();
        auto* collider = engine::GameObject::Create("Shell", &car->transform())->AddComponent<engine::MeshCollider>();
        collider->SetSharedMesh(Shell(20, 30, 4.5f));
        damage = car->AddComponent<QuavGame::Ultilities::VehicleDamage>();
        damage->deformMeshes.emplace_back(body->GetComponent<engine::MeshFilter>());
        damage->deformColliders.emplace_back(collider);
    }
    void Ready() { world.Tick(1.0f / 60); }
};

void PlainPassBaseline(benchmark::State& state) {
    DamagedCar car;
    car.Ready();
    std::vector<Vector3>& vertices = car.damage->meshVertices[0].verts;
    for (auto _ : state) {
        for (const Vector3& point : kContacts)
            for (Vector3& v : vertices) v += (v - point) * 1e-7f;
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = static_cast<double>(vertices.size());
}
BENCHMARK(PlainPassBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void DamagingCollision(benchmark::State& state) {
    DamagedCar car;
    car.Ready();
    for (auto _ : state) {
        car.damage->ApplyDamage(kContacts, kHit, car.damage->maxCollisionMagnitude);
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = static_cast<double>(car.damage->meshVertices[0].verts.size());
}
BENCHMARK(DamagingCollision)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PrintRatio(const bench_support::Medians& medians) {
    const auto hit = medians.find("DamagingCollision");
    const auto plain = medians.find("PlainPassBaseline");
    if (hit == medians.end() || plain == medians.end() || plain->second <= 0) return;
    std::printf("one damaging collision: %.0f us (aim < 2000), %.1f times the plain pass\n", hit->second,
                hit->second / plain->second);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunInterleaved(argc, argv, PrintRatio); }
