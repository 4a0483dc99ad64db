#pragma once
// A callback bound to the life of its owner: once the owner object is destroyed, calling it does
// nothing. Every piece that stores a callback for later (events, tweens, delayed calls, the SDK
// answers) holds it in one of these, so that rule lives here alone. Without an owner it always calls.
//
//   OwnerBound<void(int)> onScore(*this, [this](int points) { total += points; });
//   if (!onScore(5)) { /* the owner is gone: drop the callback */ }
#include <functional>
#include <utility>

#include "platform/core/object.h"

namespace engine {

template <class Signature>
class OwnerBound;

template <class... Args>
class OwnerBound<void(Args...)> {
public:
    using Function = std::function<void(Args...)>;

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

    // Calls the function unless it is empty or its owner is gone; false when nothing was called.
    bool operator()(Args... args) const {
        if (!Callable()) return false;
        fn_(std::forward<Args>(args)...);
        return true;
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
