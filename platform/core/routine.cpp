#include "platform/core/routine.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/routine_scheduler.h"

namespace engine {

namespace {

RoutineState& StateOf(Routine::Handle h) {
    RoutineState* state = h.promise().state;
    if (!state) throw std::logic_error("a routine must be started with StartCoroutine before it waits");
    return *state;
}

void WaitFor(Routine::Handle h, WaitKind kind) {
    RoutineState& s = StateOf(h);
    s.wait = kind;
    s.since_frame = Engine::Get().clock().frame;
    Engine::Get().routines().Wait(s);
}

}  // namespace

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
    auto child = Engine::Get().routines().Start(*parent.owner, std::move(*this));
    parent.nested = child;
    parent.join = child;
    parent.wait = WaitKind::Join;
    parent.since_frame = Engine::Get().clock().frame;
    Engine::Get().routines().Wait(parent);
}

void NextFrame::await_suspend(Routine::Handle h) const { WaitFor(h, WaitKind::Frame); }

void Seconds::await_suspend(Routine::Handle h) const {
    StateOf(h).until_time = Engine::Get().clock().game + seconds;
    WaitFor(h, WaitKind::GameSeconds);
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    StateOf(h).until_time = Engine::Get().clock().real + seconds;
    WaitFor(h, WaitKind::RealSeconds);
}

void Until::await_suspend(Routine::Handle h) {
    StateOf(h).predicate = std::move(predicate);
    WaitFor(h, WaitKind::Until);
}

void While::await_suspend(Routine::Handle h) {
    StateOf(h).predicate = std::move(predicate);
    WaitFor(h, WaitKind::While);
}

void EndOfFrame::await_suspend(Routine::Handle h) const { WaitFor(h, WaitKind::EndOfFrame); }
void FixedStep::await_suspend(Routine::Handle h) const { WaitFor(h, WaitKind::FixedStep); }

void Join::await_suspend(Routine::Handle h) const {
    StateOf(h).join = handle.state();
    WaitFor(h, WaitKind::Join);
}

bool AwaitAsync::await_ready() const noexcept { return !op || op->isDone(); }

void AwaitAsync::await_suspend(Routine::Handle h) const {
    StateOf(h).async = op;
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

std::shared_ptr<RoutineState> RoutineScheduler::Start(Behaviour& owner, Routine routine,
                                                      std::shared_ptr<void> keep_alive) {
    auto state = std::make_shared<RoutineState>();
    state->keep_alive = std::move(keep_alive);
    state->handle = routine.Release();
    state->owner = &owner;
    if (!state->handle) {
        state->finished = true;
        return state;
    }
    state->handle.promise().state = state.get();
    std::erase_if(owner.routines_, [](const auto& r) { return r->finished; });
    owner.routines_.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Wait(RoutineState& state) {
    std::shared_ptr<RoutineState> shared =
        resuming_ && resuming_->get() == &state ? std::move(*resuming_) : state.shared_from_this();
    switch (state.wait) {
        case WaitKind::FixedStep: fixed_.push_back(std::move(shared)); break;
        case WaitKind::EndOfFrame: end_of_frame_.push_back(std::move(shared)); break;
        default: frame_.push_back(std::move(shared)); break;
    }
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.finished) return;
    state.stopped = true;
    if (state.nested) Stop(*state.nested);
    if (!state.running) Finish(state);
    // A running routine stops itself: it runs on to its next wait and is finished there.
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    state.join.reset();
    state.nested.reset();
    state.async.reset();
    if (state.handle) {
        auto h = std::exchange(state.handle, {});
        h.destroy();
    }
    state.keep_alive.reset();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& slot) {
    // The slot is moved from when the routine waits again; the list it moved to keeps the state alive.
    RoutineState* state = slot.get();
    state->wait = WaitKind::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->stopped || state->handle.done()) Finish(*state);
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    const Clock& clock = Engine::Get().clock();
    const bool later_frame = clock.frame > s.since_frame;
    switch (s.wait) {
        case WaitKind::Frame: return later_frame;
        case WaitKind::GameSeconds: return later_frame && clock.game >= s.until_time;
        case WaitKind::RealSeconds: return later_frame && clock.real >= s.until_time;
        case WaitKind::Until: return later_frame && s.predicate();
        case WaitKind::While: return later_frame && !s.predicate();
        case WaitKind::Join: return !s.join || s.join->finished;
        case WaitKind::Async: return !s.async || s.async->isDone();
        default: return true;
    }
}

void RoutineScheduler::ResumeList(std::vector<std::shared_ptr<RoutineState>>& list, bool check_ready) {
    if (list.empty()) return;
    // Routines that start waiting during this pass land in `list` and wait for the next pass; those
    // still waiting keep their place ahead of them. Passes do not nest (each list has its own phase),
    // but the scratch vectors are swapped out while in use all the same.
    std::vector<std::shared_ptr<RoutineState>> current, still_waiting;
    current.swap(current_);
    still_waiting.swap(still_waiting_);
    current.swap(list);
    for (auto& state : current) {
        if (state->finished) continue;
        bool ready = true;
        if (check_ready) {
            try {
                ready = Ready(*state);
            } catch (const std::exception& e) {
                Log::Exception(std::string("Routine: wait condition failed: ") + e.what());
                Finish(*state);
                continue;
            }
        }
        if (!ready) {
            still_waiting.push_back(std::move(state));
            continue;
        }
        auto* previous = std::exchange(resuming_, &state);
        Resume(state);
        resuming_ = previous;
    }
    current.clear();
    if (!still_waiting.empty()) {
        still_waiting.insert(still_waiting.end(), std::make_move_iterator(list.begin()),
                             std::make_move_iterator(list.end()));
        list.swap(still_waiting);
        still_waiting.clear();
    }
    current_.swap(current);
    still_waiting_.swap(still_waiting);
}

void RoutineScheduler::ResumeFrameWaits() { ResumeList(frame_, true); }
void RoutineScheduler::ResumeFixedStepWaits() { ResumeList(fixed_, false); }
void RoutineScheduler::ResumeEndOfFrameWaits() { ResumeList(end_of_frame_, false); }

}  // namespace engine
