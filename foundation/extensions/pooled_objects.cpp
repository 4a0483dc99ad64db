#include "foundation/extensions/pooled_objects.h"

#include "platform/core/engine.h"

namespace Base {

std::map<int64_t, PooledObjects::Entry>& PooledObjects::Entries() {
    static std::map<int64_t, Entry> entries;
    return entries;
}

void PooledObjects::Track(engine::GameObject& object, std::function<void(engine::GameObject&)> giveBack) {
    std::erase_if(Entries(), [](const auto& entry) { return !entry.second.object; });
    Entries()[object.GetInstanceID()] = Entry{&object, std::move(giveBack)};
}

void PooledObjects::Recycle(engine::GameObject& object) {
    auto it = Entries().find(object.GetInstanceID());
    if (it == Entries().end() || it->second.object.get() != &object) {
        engine::Destroy(&object);
        return;
    }
    auto giveBack = std::move(it->second.giveBack);
    Entries().erase(it);
    giveBack(object);
}

}  // namespace Base
