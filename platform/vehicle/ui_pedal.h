#pragma once
// An on-screen pedal or button of the mobile controls (gas, brake, steering, handbrake, nitro). The UI
// presses and releases it; the drive reads it while the mobile controls are on. Game code may read and
// set the pressed state too (a boost presses the gas).
#include "platform/core/behaviour.h"

namespace engine::vehicle {

enum class PedalKind { Gas, Brake, SteerLeft, SteerRight, Handbrake, Nitro };

class UIPedal : public Behaviour {
public:
    PedalKind kind = PedalKind::Gas;
    bool pressing = false;

    float input() const { return pressing ? 1.0f : 0.0f; }
    // For the UI's pointer handlers.
    void OnPointerDown() { pressing = true; }
    void OnPointerUp() { pressing = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::vehicle
