#include "platform/ui/layout_rebuilder.h"

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/layout_controller.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

template <class F>
void ForEachController(GameObject& object, F&& call) {
    // Controllers may add components; iterate over a snapshot of the current ones.
    std::vector<ILayoutController*> controllers;
    for (const auto& component : object.components()) {
        auto* controller = dynamic_cast<ILayoutController*>(component.get());
        if (!controller) continue;
        if (auto* b = dynamic_cast<Behaviour*>(component.get()); b && !b->enabled()) continue;
        controllers.push_back(controller);
    }
    for (ILayoutController* controller : controllers) call(*controller);
}

std::vector<RectTransform*> ActiveRectChildren(Transform& t) {
    std::vector<RectTransform*> out;
    for (Transform* child : t.children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && child->gameObject().activeInHierarchy())
            out.push_back(rect);
    return out;
}

void FitBottomUp(RectTransform& rect) {
    for (RectTransform* child : ActiveRectChildren(rect)) FitBottomUp(*child);
    ForEachController(rect.gameObject(), [](ILayoutController& c) { c.FitToContent(); });
}

void ArrangeTopDown(RectTransform& rect) {
    ForEachController(rect.gameObject(), [](ILayoutController& c) { c.FitToParent(); });
    ForEachController(rect.gameObject(), [](ILayoutController& c) { c.ArrangeChildren(); });
    for (RectTransform* child : ActiveRectChildren(rect)) ArrangeTopDown(*child);
}

void MarkDirty(RectTransform& rect) {
    ForEachController(rect.gameObject(), [](ILayoutController& c) { c.SetDirty(); });
    for (RectTransform* child : ActiveRectChildren(rect)) MarkDirty(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.gameObject().activeInHierarchy()) return;
    MarkDirty(root);
    UpdateLayout(root);
}

void LayoutRebuilder::UpdateLayout(RectTransform& root) {
    if (!root.gameObject().activeInHierarchy()) return;
    FitBottomUp(root);
    ArrangeTopDown(root);
}

}  // namespace engine
