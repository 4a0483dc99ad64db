#pragma once
// An on/off control: a click flips it; every change of value raises onValueChanged, except one made
// with SetIsOnWithoutNotify.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return is_on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { is_on_ = on; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    bool is_on_ = true;
};

}  // namespace engine
