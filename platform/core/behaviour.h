#pragma once
// A component with the engine's lifecycle: Awake, OnEnable, Start, the per-frame and per-step calls,
// OnDisable, OnDestroy and the application notifications. Routines and delayed calls run on it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/pooled_memory.h"
#include "platform/core/routine.h"

namespace engine {

class Collision;
class Collider;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Behaviours come from their own pool: the engine walks them every frame.
    static void* operator new(std::size_t size) { return PooledAllocate(MemoryPool::Behaviours, size); }
    static void operator delete(void* behaviour, std::size_t size) noexcept {
        PooledFree(MemoryPool::Behaviours, behaviour, size);
    }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines (timed step sequences). The routine runs at once up to its first co_await.
    RoutineHandle StartCoroutine(Routine routine);
    // Starts the routine a factory makes and keeps the factory alive while it runs: use this for
    // lambda coroutines with captures, whose frame refers to the closure.
    RoutineHandle StartCoroutine(std::function<Routine()> factory);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by name, in game time. Several calls of one name may be pending at once.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics notifications, raised by the physics world after its step.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnJointBreak(float /*breakForce*/) {}

protected:
    Behaviour() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend struct RoutineScheduler;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabled_called_ = false;  // OnEnable ran without a matching OnDisable
    bool start_pending_ = false;
    int list_slot_[4] = {-1, -1, -1, -1};  // slots in the engine's lists (active, update, fixed, late)
    RoutineState* routines_ = nullptr;  // its running routines, newest first, linked through their states
};

}  // namespace engine
