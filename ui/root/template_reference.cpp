#include "ui/root/template_reference.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace QuavGame::Ultilities {

engine::Routine TemplateReference::InstantiateAsync(engine::Transform& parent,
                                                    std::function<void(engine::GameObject&)> onCreated) {
    engine::Ref<engine::Transform> holder(&parent);
    engine::AssetHandle handle = engine::AssetLabels::LoadAssetAsync(label_);
    co_await handle.operation();
    if (!handle.succeeded()) {
        engine::Log::Error("TemplateReference: the template \"" + label_ + "\" did not load");
        engine::AssetLabels::Release(handle);
        co_return;
    }
    if (!holder) {
        engine::AssetLabels::Release(handle);
        co_return;
    }
    engine::GameObject* instance = engine::Instantiate(handle.result(), holder.get());
    if (!instance) {
        engine::AssetLabels::Release(handle);
        co_return;
    }
    DropDeadCopies();
    copies_.push_back({instance, handle});
    if (onCreated) onCreated(*instance);
}

void TemplateReference::ReleaseInstance(engine::GameObject* instance) {
    auto it = std::find_if(copies_.begin(), copies_.end(),
                           [instance](const Copy& copy) { return instance && copy.instance.get() == instance; });
    if (it != copies_.end()) {
        engine::Destroy(instance);
        engine::AssetLabels::Release(it->handle);
        copies_.erase(it);
    }
    DropDeadCopies();
}

void TemplateReference::DropDeadCopies() {
    std::erase_if(copies_, [](Copy& copy) {
        if (copy.instance) return false;
        engine::AssetLabels::Release(copy.handle);
        return true;
    });
}

}  // namespace QuavGame::Ultilities
