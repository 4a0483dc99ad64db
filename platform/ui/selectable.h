#pragma once
// Base of the controls a player presses (buttons, toggles, sliders): the interactable switch, which
// canvas groups can also turn off for a whole subtree, and the pressed state.
#include "platform/core/behaviour.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own switch and every canvas group above allow interaction.
    bool IsInteractable() const;
    // A pointer went down on it and has not been released.
    bool isPressed() const { return pressed_; }

    RectTransform& rectTransform() const { return RectTransformOf(gameObject()); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
