#pragma once
// Where a pooled scene object goes back to: a pool that hands an object out registers how to take it
// back, and Recycle returns it there. An object no pool handed out is destroyed instead.
#include <functional>
#include <map>

#include "platform/core/game_object.h"

namespace Base {

class PooledObjects {
public:
    // Called by a pool when it hands the object out.
    static void Track(engine::GameObject& object, std::function<void(engine::GameObject&)> giveBack);
    // Back to its pool (once), or destroyed when no pool handed it out.
    static void Recycle(engine::GameObject& object);

private:
    struct Entry {
        engine::Ref<engine::GameObject> object;
        std::function<void(engine::GameObject&)> giveBack;
    };
    static std::map<int64_t, Entry>& Entries();
};

}  // namespace Base
