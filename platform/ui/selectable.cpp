#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(gameObject()); }

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) { pressed_ = false; }

}  // namespace engine
