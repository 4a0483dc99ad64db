#include "platform/core/main_thread_queue.h"

#include <exception>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) { Engine::Get().queue().Post(std::move(action)); }

void MainThreadQueue::PostRoutine(std::function<Routine()> routine) {
    Engine::Get().queue().Post([routine = std::move(routine)]() mutable {
        Engine::Get().runner().StartCoroutine(std::move(routine));
    });
}

void ActionQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void ActionQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        if (actions_.empty()) return;
        batch.swap(actions_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(std::string("MainThreadQueue: ") + e.what());
        } catch (...) {
            Log::Exception("MainThreadQueue: unknown exception");
        }
    }
}

size_t ActionQueue::pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace engine
