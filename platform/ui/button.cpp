#include "platform/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
