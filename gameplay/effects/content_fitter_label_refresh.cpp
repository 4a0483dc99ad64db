#include "gameplay/effects/content_fitter_label_refresh.h"

#include <exception>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/size_fitters.h"
#include "platform/ui/text.h"

void ContentFitterLabelRefresh::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(&transform()); }

void ContentFitterLabelRefresh::Start() {
    try {
        if (engine::Text* text = contentText.get())
            dirtyCallback_ = text->RegisterDirtyLayoutCallback(*this, [this] { RefreshContentFitters(); });
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    }
}

void ContentFitterLabelRefresh::OnDestroy() {
    try {
        if (engine::Text* text = contentText.get(); text && dirtyCallback_) text->UnregisterDirtyLayoutCallback(dirtyCallback_);
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    }
}

void ContentFitterLabelRefresh::OnEnable() { RefreshContentFitters(); }

void ContentFitterLabelRefresh::RefreshContentFitters() { Refresh(rectTransform.get()); }

void ContentFitterLabelRefresh::Refresh(engine::RectTransform* rect) {
    if (!rect || !rect->gameObject().activeInHierarchy()) return;
    for (engine::Transform* child : rect->children()) Refresh(dynamic_cast<engine::RectTransform*>(child));
    if (auto* group = rect->gameObject().GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) {
        group->SetDirty();
        group->ArrangeChildren();
    }
    if (rect->gameObject().GetComponent<engine::ContentSizeFitter>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
