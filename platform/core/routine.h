#pragma once
// Timed step sequences on C++20 coroutines. A Routine is started on a Behaviour and resumed by the
// engine's frame: after a frame, after seconds of game or real time, when a condition holds, at the
// fixed step, at the end of the frame, when a nested routine or an asynchronous operation is done.
#include <coroutine>
#include <functional>
#include <memory>

#include "platform/core/object.h"

namespace engine {

class Behaviour;
class AsyncOperation;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;  // set when the scheduler takes the routine over

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // A routine awaited inside another runs nested on the same owner; the outer one resumes once it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle outer);
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_{};
};

// What a running routine waits for.
enum class WaitKind { None, Frame, GameSeconds, RealSeconds, Until, While, Join, Async, FixedStep, EndOfFrame };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle{};
    Behaviour* owner = nullptr;
    bool running = false;
    bool stopped = false;
    bool finished = false;  // ran to its end, or was stopped
    WaitKind wait = WaitKind::None;
    int64_t since_frame = 0;
    double until_time = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> join;       // routine awaited to its end
    std::shared_ptr<RoutineState> nested;     // nested routine stopped along with this one
    std::shared_ptr<AsyncOperation> async;
    // What the routine's frame refers to but does not own (the closure of a lambda coroutine).
    std::shared_ptr<void> keep_alive;
};

// Names a started routine so it can be stopped; empty when the routine ended at once.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished;
    }
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// Awaitables.
// Two C++ traps to keep out of routines: a lambda coroutine's captures live in its closure, not in its
// frame (hand the lambda to StartCoroutine(std::function<Routine()>) to keep it alive), and GCC 12
// destroys a capturing lambda twice when it is written inside a co_await expression; name it first:
//     auto ready = [this] { return loaded; };
//     co_await Until{ready};
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};
// Game time; a wait of zero or less still waits one frame.
struct Seconds : WaitBase {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct RealSeconds : WaitBase {
    float seconds;
    explicit RealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
// Resumes on the first frame (after this one) at which the predicate holds.
struct Until : WaitBase {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h);
};
// Resumes on the first frame (after this one) at which the predicate no longer holds.
struct While : WaitBase {
    std::function<bool()> predicate;
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h);
};
struct EndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};
struct FixedStep : WaitBase {
    void await_suspend(Routine::Handle h) const;
};
// Waits for the end of a routine started elsewhere, without owning it.
struct Join {
    RoutineHandle handle;
    bool await_ready() const noexcept { return !handle.IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct AwaitAsync {
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline AwaitAsync operator co_await(std::shared_ptr<AsyncOperation> op) { return AwaitAsync{std::move(op)}; }

// A sequence that several callers await: the first one starts it on the task's owner, every other
// one waits for the same run to end. Later awaits after the end return at once.
class OnceTask {
public:
    OnceTask(Behaviour& owner, std::function<Routine()> body);
    Join Run();
    bool started() const { return started_; }
    bool done() const { return started_ && !handle_.IsRunning(); }

private:
    Ref<Behaviour> owner_;
    std::function<Routine()> body_;
    bool started_ = false;
    RoutineHandle handle_;
};

}  // namespace engine
