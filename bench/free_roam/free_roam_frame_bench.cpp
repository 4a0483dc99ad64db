// One whole frame of free roam on the real content (see free_roam_session.h). A frame is 1/60 s of
// game time, so it is set against the 16.7 ms a frame may take at 60 frames a second; the run prints
// that share.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/free_roam/free_roam_session.h"
#include "bench/median_reporter.h"

namespace {

using bench_support::FreeRoamSession;

constexpr double kFrameBudgetMicroseconds = 1e6 / 60.0;

void FreeRoamFrame(benchmark::State& state) {
    FreeRoamSession session;
    if (!session.error().empty()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    for (auto _ : state) session.Frame();
    state.counters["car_speed_kmh"] = session.car() ? session.car()->speed : 0;
}
BENCHMARK(FreeRoamFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The median frame as a share of the frame budget.
void PrintShareOfBudget(const bench_support::Medians& medians) {
    const auto frame = medians.find("FreeRoamFrame");
    if (frame == medians.end()) return;
    std::printf("median frame / 16.7 ms frame budget: %.4f (%.2f %%)\n", frame->second / kFrameBudgetMicroseconds,
                100 * frame->second / kFrameBudgetMicroseconds);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::MedianReporter reporter(PrintShareOfBudget);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
