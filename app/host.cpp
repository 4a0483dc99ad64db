#include "app/host.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/core/engine.h"

namespace app {

std::atomic<bool> g_stop_requested{false};

namespace {
void OnSignal(int) { g_stop_requested = true; }
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

void InstallSignalHandlers() {
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

long RunFrames(engine::Engine& engine, const Options& options) {
    using clock = std::chrono::steady_clock;
    long frames = 0;
    auto last = clock::now();
    while (!engine.quitRequested()) {
        if (g_stop_requested) {
            engine.Quit();
            break;
        }
        if (options.seconds > 0 && engine.clock().game >= options.seconds - 1e-9) {
            engine.Quit();
            break;
        }
        float dt = kFrame;
        if (options.realtime) {
            auto next = last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kFrame));
            std::this_thread::sleep_until(next);
            auto now = clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.Tick(dt);
        ++frames;
    }
    return frames;
}

}  // namespace app
