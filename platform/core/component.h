#pragma once
// A piece of behaviour or data attached to a GameObject. The GameObject owns it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Which per-frame calls a behaviour type overrides; the engine only walks those lists.
enum FrameCallback : uint8_t { kUpdateCallback = 1, kFixedUpdateCallback = 2, kLateUpdateCallback = 4 };

// A per-frame call counts as overridden when the type's member is not the base one. A member that is
// out of reach (redeclared protected or private) can only be an override, so it counts too.
#define STUNT_OVERRIDES(T, name)                                                         \
    [] {                                                                                 \
        if constexpr (requires { &T::name; })                                            \
            return !std::is_same_v<decltype(&T::name), void (Behaviour::*)()>;           \
        else                                                                             \
            return true;                                                                 \
    }()

template <class T>
constexpr uint8_t FrameCallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint8_t mask = 0;
        if (STUNT_OVERRIDES(T, Update)) mask |= kUpdateCallback;
        if (STUNT_OVERRIDES(T, FixedUpdate)) mask |= kFixedUpdateCallback;
        if (STUNT_OVERRIDES(T, LateUpdate)) mask |= kLateUpdateCallback;
        return mask;
    }
}
#undef STUNT_OVERRIDES

class Component : public Object {
public:
    GameObject& gameObject() const { return *game_object_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
    template <class T> T* GetComponentInParent(bool include_inactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* game_object_ = nullptr;
    uint8_t frame_callbacks_ = kUpdateCallback | kFixedUpdateCallback | kLateUpdateCallback;
};

}  // namespace engine
