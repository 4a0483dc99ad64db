// One frame of 1,000 endless yoyo moves of UI-sized objects, against two baselines in the same run:
// the same frame with the objects and no tweens, and the same frame with the moves stepped by a bare
// loop (each move a plain struct: elapsed time, yoyo, the default ease, a write of the position).
// The ratio to the bare loop is what the tween library costs over the work itself.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/math/vector3.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"

namespace {

constexpr int kCount = 1000;
constexpr float kDuration = 0.5f;
const engine::Vector3 kTo{100, 0, 0};

enum class Stepping { None, Library, BareLoop };

// The least a yoyo move needs: its target, its ends, where it is in its loop.
struct BareMove {
    engine::Transform* target;
    engine::Vector3 from;
    float elapsed = 0;
    bool backwards = false;

    void Step(float dt) {
        elapsed += dt;
        while (elapsed >= kDuration) {
            elapsed -= kDuration;
            backwards = !backwards;
        }
        const float t = elapsed / kDuration;
        const float eased = engine::EaseProgress(engine::Ease::Unset, backwards ? 1 - t : t);
        target->SetLocalPosition(from + (kTo - from) * eased);
    }
};

void Frame(benchmark::State& state, Stepping stepping) {
    engine::Engine world;
    std::vector<BareMove> moves;
    for (int i = 0; i < kCount; ++i) {
        engine::Transform& t = engine::GameObject::Create("panel")->transform();
        if (stepping == Stepping::Library)
            engine::Tweens::LocalMove(t, kTo, kDuration).SetLoops(-1, engine::LoopType::Yoyo).SetId(1);
        if (stepping == Stepping::BareLoop) moves.push_back({&t, t.localPosition()});
    }
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        world.Tick(1.0f / 60.0f);
        for (BareMove& move : moves) move.Step(engine::Time::deltaTime());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void TweenFrame(benchmark::State& state) { Frame(state, Stepping::Library); }
void BaselineFrame(benchmark::State& state) { Frame(state, Stepping::None); }
void BaselineBareMoves(benchmark::State& state) { Frame(state, Stepping::BareLoop); }
BENCHMARK(BaselineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BaselineBareMoves)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
