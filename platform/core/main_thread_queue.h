#pragma once
// Hands work from any thread to the main thread; drained once per frame, first in first out.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/routine.h"

namespace engine {

class MainThreadQueue {
public:
    // Thread-safe. The action runs on the main thread in the next drain; its exception is logged.
    static void Post(std::function<void()> action);
    // Thread-safe. The routine is made and started on the main thread, on the engine's own runner.
    static void PostRoutine(std::function<Routine()> routine);
};

// The queue's storage, owned by the engine.
class ActionQueue {
public:
    void Post(std::function<void()> action);
    // Runs every action posted before the call; actions posted while draining wait for the next one.
    void Drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace engine
