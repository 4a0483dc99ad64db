/*
 * Makes copies of a labelled template and pairs each with its own load handle. A load first
 * belongs to a local guard and passes to the copy list only once an instance exists. Handles go
 * back when a copy is released or found already destroyed; that sweep runs only as another copy is
 * made or a release is asked for, so a handle can outlast its object until then.
 */
#include "ui/root/template_reference.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace QuavGame::Ultilities {

namespace {

// A template load that gives its reference back unless a copy keeps it, also when the routine
// waiting for it is stopped (its owner went) before the load completes.
struct PendingLoad {
    engine::AssetHandle handle;
    bool kept = false;
    ~PendingLoad() {
        if (!kept) engine::AssetLabels::Release(handle);
    }
};

}  // namespace

engine::Routine TemplateReference::InstantiateAsync(engine::Transform& parent,
                                                    std::function<void(engine::GameObject&)> onCreated) {
    // Held as a Ref because the parent can be destroyed during the wait below.
    engine::Ref<engine::Transform> holder(&parent);
    PendingLoad load{engine::AssetLabels::LoadAssetAsync(label_)};
    co_await load.handle.operation();
    if (!load.handle.succeeded()) {
        engine::Log::Error("TemplateReference: the template \"" + label_ + "\" did not load");
        co_return;
    }
    if (!holder) co_return;
    engine::GameObject* instance = engine::Instantiate(load.handle.result(), holder.get());
    if (!instance) co_return;
    // The list entry gives the handle back from here on; left false, the guard would release it as
    // well when the routine ends.
    load.kept = true;
    DropDeadCopies();
    copies_.push_back({instance, load.handle});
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
