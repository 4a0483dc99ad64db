#include "platform/sdk/dispatcher.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"

namespace engine::sdk {

namespace {

// Due times are sums of float frame deltas; this keeps a latency of exactly n frames from slipping
// to the frame after.
constexpr double kDueTolerance = 1e-6;

void RunGuarded(const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string("SDK ") + what + ": " + e.what());
    } catch (...) {
        Log::Exception(std::string("SDK ") + what + ": unknown exception");
    }
}

}  // namespace

Dispatcher::Dispatcher() {
    if (Engine* engine = Engine::Current()) {
        now_ = {engine->clock().real, engine->clock().game};
    }
    real_at_start_ = now_.real;
    wall_ms_at_start_ =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
}

Dispatcher::~Dispatcher() { JoinWorkerDeliveries(); }

Dispatcher::Now Dispatcher::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

int64_t Dispatcher::WallTimeMs() const {
    std::lock_guard lock(mutex_);
    return wall_ms_at_start_ + static_cast<int64_t>((now_.real - real_at_start_) * 1000.0);
}

void Dispatcher::After(double seconds, std::function<bool()> settle, std::function<void()> deliver, Delivery thread) {
    std::lock_guard lock(mutex_);
    const double delay = seconds > 0 ? seconds : 0;
    jobs_.push_back(Job{now_.real + delay, next_order_++, std::move(settle), std::move(deliver), thread});
}

void Dispatcher::SettleDue(const Clock& clock) {
    std::vector<Job> due;
    {
        std::lock_guard lock(mutex_);
        now_ = {clock.real, clock.game};
        auto is_due = [&](const Job& job) { return job.due <= now_.real + kDueTolerance; };
        auto split = std::stable_partition(jobs_.begin(), jobs_.end(), [&](const Job& j) { return !is_due(j); });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(jobs_.end()));
        jobs_.erase(split, jobs_.end());
    }
    std::sort(due.begin(), due.end(),
              [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Job& job : due) {
        bool deliver = false;
        RunGuarded([&] { deliver = !job.settle || job.settle(); }, "answer");
        if (deliver && job.deliver) DeliverNow(job.thread, std::move(job.deliver));
    }
}

void Dispatcher::DeliverNow(Delivery thread, std::function<void()> deliver) {
    if (thread == Delivery::MainThread) {
        MainThreadQueue::Post(std::move(deliver));
        return;
    }
    std::lock_guard lock(mutex_);
    worker_batch_.push_back(std::move(deliver));
}

void Dispatcher::StartWorkerDeliveries() {
    JoinWorkerDeliveries();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(worker_batch_);
    }
    if (batch.empty()) return;
    worker_ = std::thread([batch = std::move(batch)] {
        for (const auto& deliver : batch) RunGuarded(deliver, "callback");
    });
}

void Dispatcher::JoinWorkerDeliveries() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace engine::sdk
