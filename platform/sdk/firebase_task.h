#pragma once
// The asynchronous result of a call to the analytics and remote-configuration service. A task ends
// completed (with its result), faulted (with the service's exceptions) or cancelled. Continuations
// run once it has ended: ContinueWith on a worker thread, ContinueWithOnMainThread on the main
// thread (through the main-thread queue), each in the frame in which the task ends, or in the next
// frame when the task had already ended.
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/callback.h"
#include "platform/sdk/runtime.h"

namespace engine::sdk::firebase {

enum class TaskStatus { Pending, Completed, Faulted, Canceled };

// The service's own exception type.
struct FirebaseException {
    int error_code = 0;
    std::string message;
};

template <class T>
class TaskSource;

template <class T = void>
class Task {
public:
    using Result = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    Task() : state_(std::make_shared<State>()) {}

    TaskStatus Status() const {
        std::lock_guard lock(state_->mutex);
        return state_->status;
    }
    // True once the task has ended in any way (completed, faulted or cancelled).
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The result of a completed task (a default value otherwise).
    Result GetResult() const {
        std::lock_guard lock(state_->mutex);
        return state_->result;
    }
    std::vector<FirebaseException> Exceptions() const {
        std::lock_guard lock(state_->mutex);
        return state_->exceptions;
    }

    void ContinueWith(Callback<Task> continuation) const { Continue(Delivery::WorkerThread, std::move(continuation)); }
    void ContinueWithOnMainThread(Callback<Task> continuation) const {
        Continue(Delivery::MainThread, std::move(continuation));
    }

private:
    friend class TaskSource<T>;
    struct State {
        std::mutex mutex;
        TaskStatus status = TaskStatus::Pending;
        Result result{};
        std::vector<FirebaseException> exceptions;
        std::vector<std::pair<Delivery, Callback<Task>>> continuations;
    };

    void Continue(Delivery thread, Callback<Task> continuation) const {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->status == TaskStatus::Pending) {
                state_->continuations.emplace_back(thread, std::move(continuation));
                return;
            }
        }
        Runtime::Get().dispatcher().Answer(0, thread, std::move(continuation), {}, *this);
    }

    // Main thread, inside the dispatcher's settle step.
    void End(TaskStatus status, Result result, std::vector<FirebaseException> exceptions) const {
        std::vector<std::pair<Delivery, Callback<Task>>> continuations;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->status != TaskStatus::Pending) return;
            state_->status = status;
            state_->result = std::move(result);
            state_->exceptions = std::move(exceptions);
            continuations.swap(state_->continuations);
        }
        Dispatcher& dispatcher = Runtime::Get().dispatcher();
        for (auto& [thread, continuation] : continuations) {
            if (!continuation.Wanted()) continue;
            Task task = *this;
            if (thread == Delivery::MainThread)
                dispatcher.DeliverNow(thread, [continuation = std::move(continuation), task] { continuation(task); });
            else
                dispatcher.DeliverNow(
                    thread, [continuation = std::move(continuation), task] { continuation.CallChecked(task); });
        }
    }

    std::shared_ptr<State> state_;
};

// The service's side of a task: ends it. Call only from a dispatcher settle step (main thread).
template <class T = void>
class TaskSource {
public:
    Task<T> task() const { return task_; }
    void SetResult(typename Task<T>::Result result = {}) const {
        task_.End(TaskStatus::Completed, std::move(result), {});
    }
    void SetException(FirebaseException exception) const { task_.End(TaskStatus::Faulted, {}, {std::move(exception)}); }

private:
    Task<T> task_;
};

}  // namespace engine::sdk::firebase
