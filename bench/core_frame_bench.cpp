// One frame of 10,000 behaviours, each with an Update and a routine waiting one frame, per behaviour.
// Two baselines in the same run: a plain loop of virtual calls over as many objects (no routines),
// and a minimal engine doing the same work as ours: heap objects with a virtual Update and one
// coroutine each that re-queues itself every frame.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/core/engine.h"

namespace {

constexpr int kCount = 10000;

void CountPerBehaviour(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(kCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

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
    CountPerBehaviour(state);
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
    CountPerBehaviour(state);
}
BENCHMARK(BaselineVirtualLoop)->Unit(benchmark::kMicrosecond);

// The minimal engine: a list of objects to update, then the coroutines queued last frame, each of
// which queues itself again for the next one.
struct MinimalFrame {
    std::vector<std::coroutine_handle<>> queued, resuming;
};

struct MinimalTask {
    struct promise_type {
        MinimalTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    std::coroutine_handle<promise_type> handle;
};

struct MinimalNextFrame {
    MinimalFrame& frame;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { frame.queued.push_back(h); }
    void await_resume() const noexcept {}
};

MinimalTask MinimalEveryFrame(MinimalFrame& frame, int& steps) {
    for (;;) {
        co_await MinimalNextFrame{frame};
        ++steps;
    }
}

struct MinimalBehaviour {
    virtual ~MinimalBehaviour() { routine.handle.destroy(); }
    virtual void Update() = 0;
    MinimalTask routine;
};
struct MinimalTicker : MinimalBehaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

void BaselineMinimalEngine(benchmark::State& state) {
    MinimalFrame frame;
    int steps = 0;
    std::vector<std::unique_ptr<MinimalBehaviour>> objects;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(std::make_unique<MinimalTicker>());
        objects.back()->routine = MinimalEveryFrame(frame, steps);
    }
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        frame.resuming.swap(frame.queued);
        for (auto h : frame.resuming) h.resume();
        frame.resuming.clear();
        benchmark::ClobberMemory();
    }
    CountPerBehaviour(state);
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BaselineMinimalEngine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
