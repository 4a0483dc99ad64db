#include "platform/core/behaviour.h"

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

}  // namespace engine
