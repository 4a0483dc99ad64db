#pragma once
// When and on which thread the simulated services answer.
//
// An answer is scheduled with a latency in real seconds on the engine's clock, so tests advance the
// clock instead of sleeping. Each frame, at the input step, the answers that are due are settled on
// the main thread (the service's own state changes: an ad becomes loaded, a task completes), in the
// order they are due. Then each answer's delivery (the game's callback) runs:
//   - MainThread: through MainThreadQueue::Post, so it runs in the same frame's queue drain;
//   - WorkerThread: on a real std::thread, started after Update (at the tween step) and joined after
//     LateUpdate, all of one frame's deliveries on one thread in order. It overlaps the main thread's
//     LateUpdate, so code that is not thread-safe is exercised, and it is always over before objects
//     are destroyed at the end of the frame and before the next frame reads what it published.
// Scheduling is thread-safe: a worker delivery may call back into a service.
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/time.h"
#include "platform/sdk/callback.h"

namespace engine::sdk {

enum class Delivery { MainThread, WorkerThread };

class Dispatcher {
public:
    Dispatcher();
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // The clocks as read at this frame's input step; safe on any thread.
    struct Now {
        double real = 0;
        double game = 0;
    };
    Now now() const;
    // Milliseconds since the epoch: the wall clock at start-up moved on by the engine's real clock,
    // so caches kept across runs expire in (virtual) real time.
    int64_t WallTimeMs() const;

    // `settle` runs on the main thread when the answer is due and returns whether to deliver;
    // `deliver` (may be empty) then runs on the given thread. Thread-safe.
    void After(double seconds, std::function<bool()> settle, std::function<void()> deliver = {},
               Delivery thread = Delivery::MainThread);

    // Calls `callback(values...)` on the given thread after `seconds`, once `settle` (may be empty)
    // has run and agreed. The callback's owner is checked on the main thread when the answer is due.
    template <class... A, class... V>
    void Answer(double seconds, Delivery thread, Callback<A...> callback, std::function<bool()> settle, V... values) {
        auto wanted = [callback, settle = std::move(settle)] { return (!settle || settle()) && callback.Wanted(); };
        if (thread == Delivery::MainThread) {
            After(
                seconds, std::move(wanted), [callback, ... v = std::move(values)] { callback(v...); }, thread);
        } else {
            After(
                seconds, std::move(wanted), [callback, ... v = std::move(values)] { callback.CallChecked(v...); },
                thread);
        }
    }

    // From a `settle` (main thread): delivers in this frame, on the given thread.
    void DeliverNow(Delivery thread, std::function<void()> deliver);

    // Frame hooks, main thread.
    void SettleDue(const Clock& clock);
    void StartWorkerDeliveries();
    void JoinWorkerDeliveries();

private:
    struct Job {
        double due;
        uint64_t order;
        std::function<bool()> settle;
        std::function<void()> deliver;
        Delivery thread;
    };

    mutable std::mutex mutex_;
    Now now_;
    double real_at_start_ = 0;
    int64_t wall_ms_at_start_ = 0;
    uint64_t next_order_ = 0;
    std::vector<Job> jobs_;
    std::vector<std::function<void()>> worker_batch_;
    std::thread worker_;
};

}  // namespace engine::sdk
