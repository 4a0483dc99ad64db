#pragma once
// Timed step sequences on C++20 coroutines. A Routine is started on a Behaviour and resumed by the
// engine's frame: after a frame, after seconds of game or real time, when a condition holds, at the
// fixed step, at the end of the frame, when a nested routine or an asynchronous operation is done.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/object.h"

namespace engine {

class Behaviour;
class AsyncOperation;

// Names one run of a routine: its slot in the table of running routines and the generation of the
// slot's use. It reads as ended once that run is over, even after the slot serves another routine.
struct RoutineId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 names no routine
};

// What a running routine waits for.
enum class WaitKind : uint8_t { None, Frame, GameSeconds, RealSeconds, Until, While, Join, Async, FixedStep, EndOfFrame };

// What the scheduler keeps of a running routine. It is the routine's promise, so it lives in the
// coroutine frame and goes with it; it is kept small since every waiting routine is read each frame.
struct RoutineState {
    // Read on every frame; first, so they share a cache line with the frame's resume pointer.
    WaitKind wait = WaitKind::None;
    bool join_is_nested = false;  // the awaited routine runs on behalf of this one and stops with it
    bool running = false;
    bool stopped = false;
    RoutineId id;  // generation 0 until the scheduler takes the routine over
    // What the current wait reads; only the member of its kind is set. The predicate and the
    // operation belong to the awaitable, which lives in the frame while the routine waits on it.
    union {
        double until_time;                       // GameSeconds, RealSeconds
        const std::function<bool()>* predicate;  // Until, While
        RoutineId join;                          // Join
        const AsyncOperation* async;             // Async
    } on{};
    Behaviour* owner = nullptr;  // set when the scheduler takes the routine over; null once it is gone
    // The owner's running routines, newest first.
    RoutineState* owner_prev = nullptr;
    RoutineState* owner_next = nullptr;
    // What the routine's frame refers to but does not own (the closure of a lambda coroutine).
    std::shared_ptr<void> keep_alive;
};

// The state of the routine an id names, or null once that run has ended.
RoutineState* LiveRoutine(RoutineId id);

class Routine {
public:
    struct promise_type : RoutineState {
        // Frames come from a pool shared by every routine, so starting and ending routines does not
        // scatter them over the heap. Routines are made and freed on the main thread only.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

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

// Names a started routine so it can be stopped; empty when the routine ended at once.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineId id) : id_(id) {}
    bool IsRunning() const { return LiveRoutine(id_) != nullptr; }
    RoutineId id() const { return id_; }
    explicit operator bool() const { return IsRunning(); }

private:
    RoutineId id_;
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
    void await_suspend(Routine::Handle h) const;
};
// Resumes on the first frame (after this one) at which the predicate no longer holds.
struct While : WaitBase {
    std::function<bool()> predicate;
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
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
