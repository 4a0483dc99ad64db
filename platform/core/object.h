#pragma once
// Base of everything that lives in a scene, and Ref<T>, the only safe way to hold one across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int64_t GetInstanceID() const { return id_; }

    // True from the moment Destroy was called until the object is gone.
    bool IsDestroying() const { return destroying_; }

    // Shared slot that reads null once the object is gone; Ref<T> holds it.
    const std::shared_ptr<Object*>& AliveSlot() const { return alive_; }

protected:
    friend class Engine;
    friend class GameObject;
    void MarkDestroying() { destroying_ = true; }

private:
    std::string name_;
    int64_t id_;
    bool destroying_ = false;
    std::shared_ptr<Object*> alive_;
};

// A weak reference to a scene object or component. Reads as empty once its target is destroyed,
// which includes the unload of the target's scene.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit by design, like assigning a field in the editor
        if (target) slot_ = static_cast<const Object*>(target)->AliveSlot();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!slot_) return nullptr;
        Object* o = *slot_;
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { slot_.reset(); }

private:
    std::shared_ptr<Object*> slot_;
};

}  // namespace engine
