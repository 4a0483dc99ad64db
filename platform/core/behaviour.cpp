#include "platform/core/behaviour.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/invoke_scheduler.h"
#include "platform/core/log.h"
#include "platform/core/routine_scheduler.h"

namespace engine {

Behaviour::~Behaviour() {
    if (Engine* e = Engine::Current()) {
        e->routines().Forget(*this);
        e->ForgetBehaviour(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject().activeInHierarchy() || IsDestroying()) return;
    if (enabled) {
        Engine::Get().ActivateBehaviour(*this);
    } else {
        Engine::Get().DeactivateBehaviour(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || IsDestroying()) {
        Log::Error("Coroutine couldn't be started because the game object '" + gameObject().name() +
                   "' is inactive!");
        return {};
    }
    return RoutineScheduler::Current().Start(*this, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(std::function<Routine()> factory) {
    if (!gameObject().activeInHierarchy() || IsDestroying()) return StartCoroutine(Routine{});
    auto keep = std::make_shared<std::function<Routine()>>(std::move(factory));
    return RoutineScheduler::Current().Start(*this, (*keep)(), keep);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    RoutineState* state = LiveRoutine(handle.id());
    if (state && state->owner == this) RoutineScheduler::Current().Stop(*state);
}

void Behaviour::StopAllCoroutines() {
    RoutineScheduler::Current().StopAll(*this);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    Engine& e = Engine::Get();
    e.invokes().Add(*this, name, e.clock().game + std::max(0.0f, delay), 0, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    Engine& e = Engine::Get();
    e.invokes().Add(*this, name, e.clock().game + std::max(0.0f, delay), std::max(rate, 0.0001f), std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) { Engine::Get().invokes().Cancel(*this, &name); }
void Behaviour::CancelInvoke() { Engine::Get().invokes().Cancel(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return Engine::Get().invokes().Pending(*this, &name); }
bool Behaviour::IsInvoking() const { return Engine::Get().invokes().Pending(*this, nullptr); }

// --- delayed calls ---

void InvokeScheduler::Add(Behaviour& owner, std::string name, double due, float repeat, std::function<void()> fn) {
    calls_.push_back(Call{OwnerBound<void()>(owner, std::move(fn)), std::move(name), due, repeat});
}

void InvokeScheduler::Cancel(const Behaviour& owner, const std::string* name) {
    for (auto& c : calls_)
        if (c.fn.OwnedBy(owner) && (!name || c.name == *name)) c.cancelled = true;
    if (!running_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool InvokeScheduler::Pending(const Behaviour& owner, const std::string* name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.fn.OwnedBy(owner) && (!name || c.name == *name);
    });
}

void InvokeScheduler::RunDue(double now) {
    if (calls_.empty()) return;
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now) due.push_back(i);
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return calls_[a].due < calls_[b].due; });
    running_ = true;
    // Calls added while running append to calls_, so indices stay valid; copy each call before
    // running it since the vector may grow.
    for (size_t index : due) {
        if (calls_[index].cancelled) continue;
        auto fn = calls_[index].fn;
        if (calls_[index].repeat > 0) {
            calls_[index].due += calls_[index].repeat;
        } else {
            calls_[index].cancelled = true;
        }
        try {
            if (!fn()) calls_[index].cancelled = true;  // its behaviour is gone: the call does nothing
        } catch (const std::exception& e) {
            Log::Exception(std::string("Invoke '") + calls_[index].name + "': " + e.what());
        }
    }
    running_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.fn.Callable(); });
}

}  // namespace engine
