#pragma once
// A scene object: a name, tag, layer, active flag, its Transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;
struct SceneData;

class GameObject : public Object {
public:
    // Creates an object in the scene that receives new objects (the active one, or the one being
    // built), or under a parent.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool active);

    Scene scene() const;
    bool IsPersistent() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->frame_callbacks_ = FrameCallbacksOf<T>();
        Attach(std::move(component));
        return raw;
    }
    // Replaces the plain transform with a derived one (a rect transform), keeping pose and hierarchy.
    template <class T>
    T* UseTransform() {
        static_assert(std::is_base_of_v<Transform, T>);
        if (auto* t = dynamic_cast<T*>(transform_)) return t;
        auto replacement = std::make_unique<T>();
        T* raw = replacement.get();
        SwapTransform(std::move(replacement));
        return raw;
    }

    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool include_inactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(include_inactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst(include_inactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T> T* GetComponentInParent(bool include_inactive = false) const {
        for (Transform* t = transform_; t; t = t->parent()) {
            GameObject& go = t->gameObject();
            if (!include_inactive && !go.activeInHierarchy()) continue;
            if (T* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Live, active objects of loaded scenes, in scene order, each hierarchy depth first.
    static GameObject* Find(const std::string& name_or_path);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Visits this object and its descendants depth first (inactive ones only when asked) until the
    // visitor returns false.
    template <class F> bool VisitDepthFirst(bool include_inactive, F&& visit) const {
        return Visit(*this, include_inactive, visit);
    }
    template <class F> bool VisitDepthFirst(bool include_inactive, F&& visit) {
        return Visit(*this, include_inactive, visit);
    }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> replacement);
    void RefreshActiveInHierarchy();
    void SetSceneRecursively(SceneData* scene);
    void DestroyComponentNow(Component* component);
    // Both forms of VisitDepthFirst: Self is GameObject or const GameObject.
    template <class Self, class F> static bool Visit(Self& object, bool include_inactive, F& visit);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    SceneData* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class Self, class F>
bool GameObject::Visit(Self& object, bool include_inactive, F& visit) {
    if (!include_inactive && !object.active_in_hierarchy_) return true;
    if (!visit(object)) return false;
    for (Transform* child : object.transform_->children())
        if (!Visit(static_cast<Self&>(child->gameObject()), include_inactive, visit)) return false;
    return true;
}

// Component's templates forward to its object.
template <class T> T* Component::GetComponent() const { return game_object_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return game_object_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return game_object_->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return game_object_->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent(bool inc) const {
    return game_object_->GetComponentInParent<T>(inc);
}

}  // namespace engine
