#pragma once
// Lets the pointer hold an on-screen driving control: down presses the control's pedal, the release
// lets it go.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/vehicle/ui_pedal.h"

namespace QuavGame::Ultilities {

class PedalTouch : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<engine::vehicle::UIPedal> pedal;

    void OnPointerDown(const engine::PointerEventData&) override {
        if (engine::vehicle::UIPedal* held = pedal.get()) held->OnPointerDown();
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        if (engine::vehicle::UIPedal* held = pedal.get()) held->OnPointerUp();
    }
};

}  // namespace QuavGame::Ultilities
