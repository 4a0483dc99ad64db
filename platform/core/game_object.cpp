/*
 * Implements the objects of the scene tree: owning components, passing the active state, layer and
 * scene down the hierarchy, and looking objects up. Each object owns its components, the transform
 * among them, while parent and child links are plain pointers that must be kept matching on both
 * sides. Changes the engine must know of, such as attached components, tag changes and behaviours
 * switching on or off, are reported to the current Engine, so one must exist. The static lookups
 * walk the engine's roots and return active objects only.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() {
    // Components go in reverse order of addition, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().NewGameObject(std::move(name), parent);
}

// The owner is set and the component stored before the engine hears of it, so anything the engine
// calls on it can already reach its object and siblings.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->game_object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    Engine::Get().OnComponentAttached(ref);
}

// Puts another transform in the old one's place with the same pose, parent and children. The
// parent's entry is replaced where it stands, so sibling order does not change.
void GameObject::SwapTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    replacement->game_object_ = this;
    replacement->local_position_ = old->local_position_;
    replacement->local_rotation_ = old->local_rotation_;
    replacement->local_scale_ = old->local_scale_;
    replacement->parent_ = old->parent_;
    replacement->children_ = old->children_;
    replacement->version_ = old->version_ + 1;
    if (old->parent_) std::replace(old->parent_->children_.begin(), old->parent_->children_.end(), old, replacement.get());
    for (Transform* child : old->children_) child->parent_ = replacement.get();
    transform_ = replacement.get();
    for (auto& c : components_)
        if (c.get() == old) {
            // This assignment deletes the old transform, so every link to it had to be redirected
            // first. The replacement takes over its position in the component list.
            c = std::move(replacement);
            break;
        }
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    Engine::Get().CountTagChange();
}

void GameObject::SetLayerRecursively(int layer) {
    VisitDepthFirst(true, [layer](GameObject& go) {
        go.layer_ = layer;
        return true;
    });
}

// Handle 0 stands for no scene; the engine hands out handles from 1.
Scene GameObject::scene() const { return Scene(scene_ ? scene_->handle : 0); }

bool GameObject::IsPersistent() const { return scene_ && scene_->persistent; }

// Changes only the object's own flag. Under an inactive parent, switching it on gives false &&
// true = false, which equals the current hierarchy state, so nothing flips and no handler runs
// until the parent becomes active.
void GameObject::SetActive(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::SetSceneRecursively(SceneData* scene) {
    VisitDepthFirst(true, [scene](GameObject& go) {
        go.scene_ = scene;
        return true;
    });
}

void GameObject::RefreshActiveInHierarchy() {
    // Collect the objects whose state flips first: handlers may change the hierarchy while they run.
    std::vector<Ref<GameObject>> flipped;
    // Sets every flag in the affected subtree, parents before children, before any handler runs. A
    // branch can be skipped when its top keeps its state, because the objects below depend on
    // their ancestors only through that value.
    auto collect = [&](auto&& self, GameObject& go, bool parent_active) -> void {
        bool now = parent_active && go.active_self_;
        if (now == go.active_in_hierarchy_) return;  // this subtree keeps its state
        go.active_in_hierarchy_ = now;
        flipped.emplace_back(&go);
        for (Transform* child : go.transform_->children()) self(self, child->gameObject(), now);
    };
    Transform* parent = transform_->parent();
    collect(collect, *this, parent ? parent->gameObject().activeInHierarchy() : true);

    Engine& engine = Engine::Get();
    for (auto& ref : flipped) {
        GameObject* go = ref.get();
        if (!go) continue;
        // A second snapshot, since a handler may add or remove components on this very object; the
        // Refs read null for those destroyed meanwhile.
        std::vector<Ref<Behaviour>> behaviours;
        for (auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        for (auto& b : behaviours) {
            Behaviour* behaviour = b.get();
            if (!behaviour) continue;
            // Reads the flag as it is now, not as collected, because an earlier handler may have
            // switched the object again.
            if (go->active_in_hierarchy_) {
                if (behaviour->enabled()) {
                    engine.ActivateBehaviour(*behaviour);
                } else if (!behaviour->awoken_) {
                    // A disabled behaviour still gets its single Awake when its object first
                    // becomes active. The flag is set before the call, so a nested activation
                    // cannot wake it twice.
                    behaviour->awoken_ = true;
                    behaviour->Awake();
                }
            } else {
                engine.DeactivateBehaviour(*behaviour);
                behaviour->StopAllCoroutines();
            }
        }
    }
}

// Takes the component out of the list before deleting it, so its destructor no longer finds it
// among the object's components. A component of another object is ignored.
void GameObject::DestroyComponentNow(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    owned.reset();
}

namespace {
// First active match in the engine's find order. Returning false ends the walk of one root; the
// check on found skips the remaining roots.
GameObject* FindIn(const std::function<bool(const GameObject&)>& match) {
    GameObject* found = nullptr;
    Engine::Get().ForEachRootObject([&](GameObject& root) {
        if (found) return;
        root.VisitDepthFirst(false, [&](GameObject& go) {
            if (!match(go)) return true;
            found = &go;
            return false;
        });
    });
    return found;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name_or_path) {
    if (name_or_path.find('/') == std::string::npos)
        return FindIn([&](const GameObject& go) { return go.name() == name_or_path; });
    // A path: its first part names a root object (a leading '/' insists on it).
    std::string path = name_or_path[0] == '/' ? name_or_path.substr(1) : name_or_path;
    // "Car/Body/Wheel" splits into root "Car" and rest "Body/Wheel", which the root's transform
    // resolves. When several roots are called "Car", one lacking an active match is passed over
    // and the next is tried.
    size_t slash = path.find('/');
    std::string root_name = path.substr(0, slash);
    std::string rest = path.substr(slash + 1);
    GameObject* found = nullptr;
    Engine::Get().ForEachRootObject([&](GameObject& root) {
        if (found || !root.activeInHierarchy() || root.name() != root_name) return;
        if (Transform* t = root.transform().Find(rest); t && t->gameObject().activeInHierarchy()) found = &t->gameObject();
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return FindIn([&](const GameObject& go) { return go.tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    Engine::Get().ForEachRootObject([&](GameObject& root) {
        root.VisitDepthFirst(false, [&](GameObject& go) {
            if (go.tag() == tag) out.push_back(&go);
            return true;
        });
    });
    return out;
}

}  // namespace engine
