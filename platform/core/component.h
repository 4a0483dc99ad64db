#pragma once
// A piece of behaviour or data attached to a GameObject. The GameObject owns it.
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace engine {

class GameObject;
class Transform;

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
};

}  // namespace engine
