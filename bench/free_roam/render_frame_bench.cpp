// Drawing the free-roam view off-screen at 1280 x 720 on the machine's driver (Mesa's software
// rasteriser on a machine without a graphics card): the whole screen as a capture draws it (the main
// camera's meshes, the UI camera and the HUD canvases, the pixels read back), beside a frame that
// only clears a target of the same size and reads it back. The run prints the ratio of the medians.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/free_roam/free_roam_session.h"
#include "bench/median_reporter.h"
#include "platform/capture/frame_renderer.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace {

constexpr engine::Resolution kScreen{1280, 720};

// One session for both benchmarks, so they draw the same scene.
bench_support::FreeRoamSession& Session() {
    static bench_support::FreeRoamSession session(kScreen);
    return session;
}

template <class Draw>
void Measure(benchmark::State& state, Draw&& draw) {
    if (!Session().error().empty()) {
        state.SkipWithError(Session().error().c_str());
        return;
    }
    for (auto _ : state) {
        engine::Picture picture = draw();
        if (!picture) {
            state.SkipWithError(picture.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(picture);
    }
}

void ClearOnlyFrame(benchmark::State& state) {
    // A camera that culls every layer and has no stack or canvases: its frame is the clear alone.
    static engine::Camera* empty = [] {
        Session();  // the engine the camera lives in
        auto* camera = engine::GameObject::Create("EmptyCamera")->AddComponent<engine::Camera>();
        camera->cullingMask = 0;
        camera->SetEnabled(false);  // not part of the screen's frame
        return camera;
    }();
    Measure(state, [] { return engine::RenderCamera(*empty, kScreen.width, kScreen.height); });
}
BENCHMARK(ClearOnlyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FreeRoamView(benchmark::State& state) {
    Measure(state, [] { return engine::RenderScreen(kScreen.width, kScreen.height); });
}
BENCHMARK(FreeRoamView)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PrintRatio(const bench_support::Medians& medians) {
    const auto clear = medians.find("ClearOnlyFrame"), view = medians.find("FreeRoamView");
    if (clear == medians.end() || view == medians.end() || clear->second <= 0) return;
    std::printf("median free-roam view / clear-only frame at %dx%d: %.2f\n", kScreen.width, kScreen.height,
                view->second / clear->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::MedianReporter reporter(PrintRatio);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
