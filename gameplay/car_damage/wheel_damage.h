#pragma once
// One wheel's health, kept for the current car; below 30 the wheel is torn off the car.
#include "gameplay/types/damage_enums.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace QuavGame::Ultilities {

class WheelDamage : public engine::Behaviour {
public:
    static constexpr int kLostBelow = 30;
    static constexpr int kLostWheelHealth = 5;

    // Health points lost per unit of effective force.
    float forceMultiply = 1;
    WHEELTYPE wheelType = WHEELTYPE::FrontLeft;
    engine::Ref<engine::vehicle::VehicleWheel> wheelCollider;
    bool hasDetach = false;

    // The vehicle package's corner of a wheel kind, and back.
    static engine::vehicle::WheelPosition PositionOf(WHEELTYPE type);
    static WHEELTYPE TypeOf(engine::vehicle::WheelPosition position);

    int Healh() const;
    void SetHealh(int value) const;

    void ApplyDamage(float force);
    void ResetDamage();

protected:
    void Awake() override;

private:
    void RaiseEvent() const;
};

}  // namespace QuavGame::Ultilities
