#pragma once
// The callback an SDK call takes. It may be bound to an owner object (usually the component that
// made the call); once the owner is gone the callback does nothing, so an answer that arrives after
// its scene was unloaded never reaches a dead component.
//
//   InterstitialAd::Load(id, request, sdk::Owned(*this, [this](auto ad, auto error) { ... }));
#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/owner_bound.h"

namespace engine::sdk {

// A callable bound to an owner; turns into a Callback of any matching signature.
template <class F>
struct OwnedCallable {
    Ref<Object> owner;
    F fn;
};

template <class F>
OwnedCallable<std::decay_t<F>> Owned(const Object& owner, F&& fn) {
    return {Ref<Object>(const_cast<Object*>(&owner)), std::forward<F>(fn)};
}

// A function that can be called with Args, other than a Callback itself (which copies).
template <class F, class Self, class... Args>
concept FunctionFor = !std::same_as<std::decay_t<F>, Self> && std::invocable<F&, Args...>;

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    // Implicit, like passing a lambda.
    template <FunctionFor<Callback, Args...> F>
    Callback(F&& fn) : bound_(typename Bound::Function(std::forward<F>(fn))) {}
    template <class F>
    Callback(OwnedCallable<F> owned) : bound_(std::move(owned.owner), std::move(owned.fn)) {}

    explicit operator bool() const { return static_cast<bool>(bound_); }

    // True while there is something to call: a function, and its owner (if any) still exists.
    // Main thread only: it reads the owner's life.
    bool Wanted() const { return bound_.Callable(); }

    // Calls the function unless its owner is gone.
    void operator()(Args... args) const { bound_(std::forward<Args>(args)...); }

    // Calls the function without looking at the owner; for deliveries on a worker thread, whose
    // owner was checked on the main thread right before the thread started.
    void CallChecked(Args... args) const {
        if (const auto& fn = bound_.function()) fn(std::forward<Args>(args)...);
    }

private:
    using Bound = OwnerBound<void(Args...)>;
    Bound bound_;
};

}  // namespace engine::sdk
