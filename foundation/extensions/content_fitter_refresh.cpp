#include "foundation/extensions/content_fitter_refresh.h"

#include "platform/core/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/size_fitters.h"

namespace Base {

void ContentFitterRefresh::Awake() { rectTransform = &engine::RectTransformOf(gameObject()); }

void ContentFitterRefresh::Start() {
    if (engine::Text* text = contentText.get())
        callback_ = text->RegisterDirtyLayoutCallback(*this, [this] { RefreshContentFitters(); });
}

void ContentFitterRefresh::OnDestroy() {
    if (engine::Text* text = contentText.get(); text && callback_) text->UnregisterDirtyLayoutCallback(callback_);
}

void ContentFitterRefresh::RefreshContentFitters() {
    if (engine::RectTransform* own = rectTransform.get()) RefreshContentFitter(own);
}

void ContentFitterRefresh::RefreshContentFitter(engine::RectTransform* rect) {
    if (!rect || !rect->gameObject().activeInHierarchy()) return;
    for (engine::Transform* child : rect->children())
        RefreshContentFitter(dynamic_cast<engine::RectTransform*>(child));
    if (auto* group = rect->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) {
        group->SetDirty();
        group->ArrangeChildren();
    }
    if (rect->GetComponent<engine::ContentSizeFitter>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Base
