#include "platform/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == is_on_) return;
    is_on_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!is_on_);
}

}  // namespace engine
