#pragma once
// Editor data made by content: prefabs (builder functions registered by name), assets addressed by
// label with asynchronous loads and release, and resources by name.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

class GameObject;
class Transform;

// Builds the prefab's object tree under a parent (or at the root) and returns its root object.
using PrefabBuilder = std::function<GameObject*(Transform* parent)>;

// A reference to a registered prefab, as a component field holds it.
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }

private:
    std::string name_;
};

class Prefabs {
public:
    static void Register(const std::string& name, PrefabBuilder builder);
    static bool Has(const std::string& name);
    // The builder registered under the name, or an empty one: to register a template built on it.
    static PrefabBuilder Builder(const std::string& name);
    // The registered names, in alphabetical order.
    static std::vector<std::string> Names();
    static void Clear();
};

// Runs the prefab's builder inside a construction scope, so its components wake with their fields set.
// Returns null (with an error logged) for an unknown prefab.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Label-addressed assets. A load completes on a later frame; each successful load holds one reference
// until its handle is released.
class AssetHandle {
public:
    AssetHandle() = default;
    bool isDone() const { return op_ && op_->isDone(); }
    bool succeeded() const { return isDone() && !op_->failed(); }
    const std::string& label() const { return label_; }
    const Prefab& result() const { return result_; }
    AsyncOperationPtr operation() const { return op_; }
    bool IsValid() const { return op_ != nullptr && !*released_; }

private:
    friend class AssetLabels;
    std::string label_;
    Prefab result_;
    AsyncOperationPtr op_;
    std::shared_ptr<bool> released_ = std::make_shared<bool>(false);  // shared by copies of the handle
};

class AssetLabels {
public:
    // Loads the prefab registered under the label. Unknown labels fail on the next frame.
    static AssetHandle LoadAssetAsync(const std::string& label);
    // Releases the handle's reference; a second release of the same handle is ignored.
    static void Release(AssetHandle& handle);
    static int ReferenceCount(const std::string& label);
};

// Shared objects loaded by name (settings assets and the like). Typed: a name registered as one type
// is not found as another.
class Resources {
public:
    template <class T>
    static void Register(const std::string& name, std::shared_ptr<T> value) {
        Store()[Key{name, std::type_index(typeid(T))}] = std::move(value);
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto it = Store().find(Key{name, std::type_index(typeid(T))});
        if (it == Store().end()) return nullptr;
        return std::static_pointer_cast<T>(it->second);
    }
    static void Clear() { Store().clear(); }
    // Asynchronous release of assets no longer referenced; completes on the next frame.
    static AsyncOperationPtr UnloadUnusedAssets();

private:
    using Key = std::pair<std::string, std::type_index>;
    static std::map<Key, std::shared_ptr<void>>& Store();
};

}  // namespace engine
