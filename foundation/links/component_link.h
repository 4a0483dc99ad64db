#pragma once
// A component of a later layer, held by the interface through which this layer calls it: the
// component sets itself when it wakes, and the link reads as absent once it is gone.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Base {

template <class I>
class ComponentLink {
public:
    // The linked component, or null while there is none.
    static I* Get() { return dynamic_cast<I*>(target_.get()); }
    static void Set(engine::Component& component) { target_ = &component; }
    // Clears the link when it still names this component.
    static void Clear(const engine::Component& component) {
        if (target_.get() == &component) target_.reset();
    }

private:
    inline static engine::Ref<engine::Component> target_;
};

}  // namespace Base
