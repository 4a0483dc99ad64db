#pragma once
// A callback bound to the life of its owner: once the owner object is destroyed, calling it does
// nothing. Every piece that stores a callback for later (events, tweens, delayed calls, the SDK
// answers) holds it in one of these, so that rule lives here alone. Without an owner it always calls.
//
//   OwnerBound<void(int)> onScore(*this, [this](int points) { total += points; });
//   if (!onScore(5)) { /* the owner is gone: drop the callback */ }
//
// A callback with a result gives it as an optional, empty when nothing was called:
//
//   OwnerBound<float(const std::string&)> source(*this, [this](const std::string& axis) { ... });
//   float value = source("Mouse X").value_or(fallback);
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"

namespace engine {

template <class Signature>
class OwnerBound;

template <class R, class... Args>
class OwnerBound<R(Args...)> {
public:
    static_assert(!std::is_reference_v<R>, "a callback's result is handed back by value");
    using Function = std::function<R(Args...)>;
    // What a call gives: whether it called (void callbacks), or the result when it called.
    using Outcome = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

    OwnerBound() = default;
    // Without an owner: calls whenever it holds a function.
    explicit OwnerBound(Function fn) : fn_(std::move(fn)) {}
    OwnerBound(const Object& owner, Function fn)
        : OwnerBound(Ref<Object>(const_cast<Object*>(&owner)), std::move(fn)) {}
    // Bound to the object the reference names; a reference that is already empty never calls.
    OwnerBound(Ref<Object> owner, Function fn) : fn_(std::move(fn)), owner_(std::move(owner)), owned_(true) {}

    // Holds a function (whatever its owner's state).
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Holds a function and its owner, if it has one, still exists. Main thread: reads the owner's life.
    bool Callable() const { return fn_ && (!owned_ || owner_); }
    // Bound to this live object.
    bool OwnedBy(const Object& object) const { return owned_ && owner_ == &object; }

    // Calls the function unless it is empty or its owner is gone; false or empty when nothing was called.
    Outcome operator()(Args... args) const {
        if (!Callable()) return Outcome{};
        if constexpr (std::is_void_v<R>) {
            fn_(std::forward<Args>(args)...);
            return true;
        } else {
            return fn_(std::forward<Args>(args)...);
        }
    }

    // The function itself, for a caller that has checked Callable on the main thread and calls
    // from another thread, where the owner's life must not be read.
    const Function& function() const { return fn_; }

private:
    Function fn_;
    Ref<Object> owner_;
    bool owned_ = false;
};

}  // namespace engine
