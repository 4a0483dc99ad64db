#pragma once
// The user interface is built on top of the gameplay layer, so gameplay reaches it through the
// interfaces in this folder, which the interface's own components implement. LinkRef holds such a
// component across frames by its interface and reads empty once the component is gone.
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace QuavGame::Ultilities {

template <class I>
class LinkRef {
public:
    LinkRef() = default;
    LinkRef(std::nullptr_t) {}
    LinkRef(I* target) : ref_(dynamic_cast<engine::Component*>(target)) {}  // NOLINT: set like a field

    I* get() const { return dynamic_cast<I*>(ref_.get()); }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { ref_.reset(); }

private:
    engine::Ref<engine::Component> ref_;
};

// The first component of the loaded scenes that implements I, or null.
template <class I>
I* FindLink() {
    return engine::FindObjectOfType<I>();
}

// The first active component of one scene that is a T (a class or an interface), or null.
template <class T>
T* FindInScene(engine::Scene scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

// A found link kept until its component is gone, then looked up again: for the scene-wide managers.
template <class I>
I* CachedLink() {
    static LinkRef<I> cached;
    if (!cached) cached = FindLink<I>();
    return cached.get();
}

}  // namespace QuavGame::Ultilities
