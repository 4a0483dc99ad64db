#include "platform/core/routine.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/pooled_memory.h"
#include "platform/core/routine_scheduler.h"

namespace engine {

namespace {

// Every running routine has a slot here; a slot's generation grows each time its run ends, so an id
// of an ended run never matches again. The table only grows, to the most routines run at once.
class RoutineTable {
public:
    RoutineId Claim(RoutineState& state) {
        uint32_t index;
        if (free_.empty()) {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back(Slot{});
        } else {
            index = free_.back();
            free_.pop_back();
        }
        slots_[index].state = &state;
        return RoutineId{index, slots_[index].generation};
    }
    void Release(RoutineId id) {
        Slot& slot = slots_[id.slot];
        slot.state = nullptr;
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(id.slot);
    }
    // Every id names a slot of this table (which never shrinks) or slot 0, which the table's first
    // claim made; generation 0 matches no slot.
    RoutineState* Live(RoutineId id) const {
        const Slot& slot = slots_[id.slot];
        return slot.generation == id.generation ? slot.state : nullptr;
    }

private:
    struct Slot {
        RoutineState* state = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

// Lives as long as the process: a handle may be read after the engine is gone.
constinit RoutineTable* g_table = nullptr;
RoutineTable& Table() {
    if (!g_table) g_table = new RoutineTable;
    return *g_table;
}

RoutineState& StateOf(Routine::Handle h) {
    RoutineState& state = h.promise();
    if (state.id.generation == 0) throw std::logic_error("a routine must be started with StartCoroutine before it waits");
    return state;
}

Routine::Handle HandleOf(RoutineState& state) {
    return Routine::Handle::from_promise(static_cast<Routine::promise_type&>(state));
}

void WaitFor(Routine::Handle h, WaitKind kind) {
    RoutineState& s = StateOf(h);
    s.wait = kind;
    RoutineScheduler::Current().Wait(s);
}

}  // namespace

RoutineState* LiveRoutine(RoutineId id) { return g_table ? g_table->Live(id) : nullptr; }

void* Routine::promise_type::operator new(std::size_t size) { return PooledAllocate(MemoryPool::RoutineFrames, size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    PooledFree(MemoryPool::RoutineFrames, frame, size);
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("Routine: ") + e.what());
    } catch (...) {
        Log::Exception("Routine: unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle outer) {
    RoutineState& parent = StateOf(outer);
    if (parent.stopped) return;  // it ends at this wait: the nested routine never runs
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    parent.on.join = scheduler.Start(*parent.owner, std::move(*this)).id();
    parent.join_is_nested = true;
    parent.wait = WaitKind::Join;
    scheduler.Wait(parent);
}

void NextFrame::await_suspend(Routine::Handle h) const { WaitFor(h, WaitKind::Frame); }

void Seconds::await_suspend(Routine::Handle h) const {
    StateOf(h).on.until_time = Engine::Get().clock().game + seconds;
    WaitFor(h, WaitKind::GameSeconds);
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    StateOf(h).on.until_time = Engine::Get().clock().real + seconds;
    WaitFor(h, WaitKind::RealSeconds);
}

void Until::await_suspend(Routine::Handle h) const {
    StateOf(h).on.predicate = &predicate;
    WaitFor(h, WaitKind::Until);
}

void While::await_suspend(Routine::Handle h) const {
    StateOf(h).on.predicate = &predicate;
    WaitFor(h, WaitKind::While);
}

void EndOfFrame::await_suspend(Routine::Handle h) const { WaitFor(h, WaitKind::EndOfFrame); }
void FixedStep::await_suspend(Routine::Handle h) const { WaitFor(h, WaitKind::FixedStep); }

void Join::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.on.join = handle.id();
    s.join_is_nested = false;
    WaitFor(h, WaitKind::Join);
}

bool AwaitAsync::await_ready() const noexcept { return !op || op->isDone(); }

void AwaitAsync::await_suspend(Routine::Handle h) const {
    StateOf(h).on.async = op.get();
    WaitFor(h, WaitKind::Async);
}

OnceTask::OnceTask(Behaviour& owner, std::function<Routine()> body) : owner_(&owner), body_(std::move(body)) {}

Join OnceTask::Run() {
    if (!started_) {
        started_ = true;
        if (Behaviour* owner = owner_.get()) handle_ = owner->StartCoroutine(body_());
    }
    return Join{handle_};
}

// --- scheduler ---

RoutineScheduler& RoutineScheduler::Current() { return Engine::Get().routines(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::shared_ptr<void> keep_alive) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    RoutineState& state = handle.promise();
    state.owner = &owner;
    state.keep_alive = std::move(keep_alive);
    state.id = Table().Claim(state);
    const RoutineId id = state.id;
    state.owner_next = owner.routines_;
    if (owner.routines_) owner.routines_->owner_prev = &state;
    owner.routines_ = &state;
    Resume(state);
    return RoutineHandle(id);
}

void RoutineScheduler::Wait(RoutineState& state) {
    std::vector<RoutineId>& list = state.wait == WaitKind::FixedStep    ? fixed_
                                   : state.wait == WaitKind::EndOfFrame ? end_of_frame_
                                                                        : frame_;
    list.push_back(state.id);
}

void RoutineScheduler::Stop(RoutineState& state) {
    state.stopped = true;
    if (!state.running) Finish(state);
    // A running routine stops itself: it runs on to its next wait and is finished there.
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    // Stopping one may end others (its nested routine), so each pass starts again from the newest;
    // those still running are stopped already and end at their next wait.
    for (;;) {
        RoutineState* next = owner.routines_;
        while (next && next->stopped) next = next->owner_next;
        if (!next) return;
        Stop(*next);
    }
}

void RoutineScheduler::Forget(Behaviour& owner) {
    StopAll(owner);
    // What is left is running; it ends at its next wait, with no owner to start anything on.
    for (RoutineState* r = owner.routines_; r; r = r->owner_next) r->owner = nullptr;
    owner.routines_ = nullptr;
}

void RoutineScheduler::Finish(RoutineState& state) {
    Table().Release(state.id);
    if (state.owner_prev) state.owner_prev->owner_next = state.owner_next;
    else if (state.owner) state.owner->routines_ = state.owner_next;
    if (state.owner_next) state.owner_next->owner_prev = state.owner_prev;
    if (state.wait == WaitKind::Join && state.join_is_nested)
        if (RoutineState* nested = LiveRoutine(state.on.join)) Stop(*nested);
    // The closure goes after the frame, whose locals may still refer to its captures.
    std::shared_ptr<void> keep_alive = std::move(state.keep_alive);
    HandleOf(state).destroy();
}

void RoutineScheduler::Resume(RoutineState& state) {
    Routine::Handle handle = HandleOf(state);
    state.wait = WaitKind::None;
    state.running = true;
    handle.resume();
    state.running = false;
    if (state.stopped || handle.done()) Finish(state);
}

bool RoutineScheduler::Ready(const RoutineState& s, const Clock& clock, bool later_frame) {
    switch (s.wait) {
        case WaitKind::Frame: return later_frame;
        case WaitKind::GameSeconds: return later_frame && clock.game >= s.on.until_time;
        case WaitKind::RealSeconds: return later_frame && clock.real >= s.on.until_time;
        case WaitKind::Until: return later_frame && (*s.on.predicate)();
        case WaitKind::While: return later_frame && !(*s.on.predicate)();
        case WaitKind::Join: return !LiveRoutine(s.on.join);
        case WaitKind::Async: return !s.on.async || s.on.async->isDone();
        default: return true;
    }
}

void RoutineScheduler::ResumeList(std::vector<RoutineId>& list, bool check_ready) {
    if (list.empty()) return;
    // Routines that start waiting during this pass land in `list` and wait for the next pass; those
    // still waiting keep their place ahead of them. Passes do not nest (each list has its own phase),
    // but the scratch vectors are swapped out while in use all the same.
    std::vector<RoutineId> current, still_waiting;
    current.swap(current_);
    still_waiting.swap(still_waiting_);
    current.swap(list);
    const Clock& clock = Engine::Get().clock();
    // Frame waits from before this frame's start are a frame old; those after are from this frame.
    const size_t earlier_frames = check_ready ? std::exchange(frame_waits_at_start_, 0) : 0;
    for (size_t i = 0; i < current.size(); ++i) {
        const RoutineId id = current[i];
        RoutineState* state = LiveRoutine(id);
        if (!state) continue;
        bool ready = true;
        if (!check_ready) {
        } else if (state->wait == WaitKind::Frame) {  // the common wait, without the call
            ready = i < earlier_frames;
        } else {
            try {
                ready = Ready(*state, clock, i < earlier_frames);
            } catch (const std::exception& e) {
                Log::Exception(std::string("Routine: wait condition failed: ") + e.what());
                Finish(*state);
                continue;
            }
        }
        if (!ready) {
            still_waiting.push_back(id);
            continue;
        }
        Resume(*state);
    }
    current.clear();
    if (!still_waiting.empty()) {
        still_waiting.insert(still_waiting.end(), list.begin(), list.end());
        list.swap(still_waiting);
        still_waiting.clear();
    }
    current_.swap(current);
    still_waiting_.swap(still_waiting);
}

void RoutineScheduler::BeginFrame() { frame_waits_at_start_ = frame_.size(); }
void RoutineScheduler::ResumeFrameWaits() { ResumeList(frame_, true); }
void RoutineScheduler::ResumeFixedStepWaits() { ResumeList(fixed_, false); }
void RoutineScheduler::ResumeEndOfFrameWaits() { ResumeList(end_of_frame_, false); }

}  // namespace engine
