#pragma once
// Sits on the garage's list arrows: each time they come on, the arrows are set for the open list.
// Nothing happens while there is no home canvas.
#include "platform/core/behaviour.h"

namespace QuavGame::Ultilities {

class EventArrowButton : public engine::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace QuavGame::Ultilities
