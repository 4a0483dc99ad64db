#include "platform/core/assets.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

namespace {

std::map<std::string, PrefabBuilder>& Registry() {
    static std::map<std::string, PrefabBuilder> registry;
    return registry;
}

std::map<std::string, int>& References() {
    static std::map<std::string, int> refs;
    return refs;
}

}  // namespace

bool Prefab::IsValid() const { return !name_.empty() && Prefabs::Has(name_); }

void Prefabs::Register(const std::string& name, PrefabBuilder builder) { Registry()[name] = std::move(builder); }
bool Prefabs::Has(const std::string& name) { return Registry().count(name) != 0; }
PrefabBuilder Prefabs::Builder(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? PrefabBuilder{} : it->second;
}
std::vector<std::string> Prefabs::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}
void Prefabs::Clear() {
    Registry().clear();
    References().clear();
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    auto it = Registry().find(prefab.name());
    if (it == Registry().end()) {
        Log::Error("Instantiate: no prefab named '" + prefab.name() + "'");
        return nullptr;
    }
    PrefabBuilder builder = it->second;  // a builder may register further prefabs
    GameObject* root = nullptr;
    {
        ConstructionScope scope;
        root = builder(parent);
    }
    return root;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    auto it = Registry().find(prefab.name());
    if (it == Registry().end()) {
        Log::Error("Instantiate: no prefab named '" + prefab.name() + "'");
        return nullptr;
    }
    PrefabBuilder builder = it->second;
    GameObject* root = nullptr;
    {
        // The pose is set before the components wake, as they may read it in Awake.
        ConstructionScope scope;
        root = builder(parent);
        if (root) root->transform().SetPositionAndRotation(position, rotation);
    }
    return root;
}

AssetHandle AssetLabels::LoadAssetAsync(const std::string& label) {
    AssetHandle handle;
    handle.label_ = label;
    handle.op_ = std::make_shared<AsyncOperation>();
    bool known = Prefabs::Has(label);
    if (known) {
        handle.result_ = Prefab(label);
        ++References()[label];
    }
    Engine::Get().TrackAsync(handle.op_, [label, known](AsyncOperation& op) {
        if (!known) {
            Log::Error("AssetLabels: no asset with the label '" + label + "'");
            op.Fail("unknown label " + label);
        }
        return true;
    });
    return handle;
}

void AssetLabels::Release(AssetHandle& handle) {
    if (!handle.op_ || std::exchange(*handle.released_, true)) return;
    if (handle.result_.name().empty()) return;
    auto it = References().find(handle.label_);
    if (it != References().end() && --it->second <= 0) References().erase(it);
}

int AssetLabels::ReferenceCount(const std::string& label) {
    auto it = References().find(label);
    return it == References().end() ? 0 : it->second;
}

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Store() {
    static std::map<Key, std::shared_ptr<void>> store;
    return store;
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    Engine::Get().TrackAsync(op, [](AsyncOperation&) { return true; });
    return op;
}

}  // namespace engine
