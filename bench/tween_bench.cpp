// One frame of 1,000 endless yoyo moves of UI-sized objects, beside the same frame with the objects
// and no tweens (the baseline): the difference is the tween step.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/tween/tweens.h"

namespace {

constexpr int kCount = 1000;

void Frame(benchmark::State& state, bool tweened) {
    engine::Engine world;
    for (int i = 0; i < kCount; ++i) {
        engine::Transform& t = engine::GameObject::Create("panel")->transform();
        if (tweened)
            engine::Tweens::LocalMove(t, {100, 0, 0}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetId(1);
    }
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kCount);
}

void TweenFrame(benchmark::State& state) { Frame(state, true); }
void BaselineFrame(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BaselineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
