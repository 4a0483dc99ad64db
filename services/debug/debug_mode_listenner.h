#pragma once
// Turns the debug switch into editor-bound actions for its lifetime: debugIsOn when it goes on,
// debugIsOff when it goes off.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace Base {

class DebugModeListenner : public engine::Behaviour {
public:
    engine::Event<> debugIsOn;
    engine::Event<> debugIsOff;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription changed_;
};

}  // namespace Base
