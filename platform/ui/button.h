#pragma once
// A pressable control: a completed click on an interactable button raises onClick. Listeners bound
// to an owner (onClick.Subscribe(owner, fn)) are dropped once the owner is destroyed.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
