// One frame of 10,000 behaviours, each with an Update and a routine waiting one frame, per behaviour;
// beside a plain loop of virtual calls over the same number of objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"

namespace {

constexpr int kCount = 10000;

class Ticker : public engine::Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

engine::Routine EveryFrame(int& steps) {
    for (;;) {
        co_await engine::NextFrame{};
        ++steps;
    }
}

void EngineFrame(benchmark::State& state) {
    engine::Engine world;
    int steps = 0;
    for (int i = 0; i < kCount; ++i) {
        auto* t = engine::GameObject::Create("ticker")->AddComponent<Ticker>();
        t->StartCoroutine(EveryFrame(steps));
    }
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(kCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};
struct PlainTicker : Plain {
    int updates = 0;
    void Update() override { ++updates; }
};

void BaselineVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(kCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BaselineVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
