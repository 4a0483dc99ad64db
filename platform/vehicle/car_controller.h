#pragma once
// The car: a Rigidbody on the car's object driven through its wheels (VehicleWheel components on
// objects below it). Each physics step it reads the driver's inputs, works the engine and gearbox,
// brakes and steering, steps the wheels and lets the stability control steady the body.
//
// Inputs come from the player (keys and axes, or the on-screen pedals) while canControl is set, from a
// ScriptedDriver on the car when there is one, or from other code (traffic) with externalController.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/vehicle/driver_inputs.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace engine {
class Rigidbody;
}

namespace engine::vehicle {

class CarDamage;

class CarController : public Behaviour {
public:
    // Driver inputs of the current step.
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;
    float nitroInput = 0;
    bool canControl = false;          // takes the player's inputs
    bool externalController = false;  // inputs are written by other code; nothing reads them here

    // Engine: torque (newton metres) over engine speed (rpm), interpolated between points.
    bool engineRunning = false;
    std::vector<Vector2> engineTorqueCurve{{1000, 200}, {3000, 250}, {5000, 240}, {7000, 180}};
    float minEngineRPM = 800;
    float maxEngineRPM = 7000;
    // Gearbox: forward ratios (first gear first), reverse and final drive; shifts by engine speed.
    std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.92f, 0.78f};
    float reverseGearRatio = 3.2f;
    float finalDriveRatio = 3.6f;
    float gearShiftUpRPM = 6000;
    float gearShiftDownRPM = 2800;
    float maxSpeed = 220;         // km/h
    float maxReverseSpeed = 40;   // km/h
    // Brakes, per wheel.
    float brakeTorque = 2500;
    float handbrakeTorque = 6000;
    // Steering: the front wheels' angle at a standstill, narrowing to highSpeedSteerAngle at
    // highSpeedSteerAngleAtSpeed km/h.
    float steerAngle = 35;
    float highSpeedSteerAngle = 10;
    float highSpeedSteerAngleAtSpeed = 120;
    // Stability control: damps the yaw that the steering does not ask for. A broken one (a lost wheel)
    // does nothing.
    bool stabilityControl = true;
    bool stabilityControlBroken = false;
    float stabilityStrength = 0.5f;
    // Nitro: more torque and a higher top speed while the nitro input is held.
    bool useNitro = true;
    float nitroTorqueMultiplier = 1.6f;
    float nitroSpeedBonus = 40;  // km/h

    // Read-outs, after each step.
    float speed = 0;      // km/h
    float engineRPM = 0;
    int gear = 0;         // 0 in neutral (standing, or reversing), then 1, 2...
    int direction = 1;    // 1 forward, -1 reverse
    bool nitroActive = false;

    void StartEngine();
    void KillEngine();

    Rigidbody* rigidbody() const;
    // The car's damage component (on the same object), or null.
    CarDamage* damage() const;
    // The wheels below the car, in hierarchy order, including wheels that came off.
    const std::vector<Ref<VehicleWheel>>& wheels() const { return wheels_; }
    VehicleWheel* Wheel(WheelPosition position) const;
    // Finds the wheels again (after adding or replacing some).
    void RefreshWheels();
    // At least one wheel touches the ground.
    bool isGrounded() const;

    // Lifecycle (public: the engine finds per-step overrides by their access).
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;  // the wheels' models follow their tyres

private:
    void ReadInputs(float dt);
    void ChooseDirection(float forwardSpeed);
    float DriveTorque(float gas, float poweredWheelRpm);
    void Steer();
    void Stabilise(Rigidbody& body, const CarFrame& frame, float forwardSpeed);
    float WheelBase() const;
    float EngineTorqueAt(float rpm) const;

    std::vector<Ref<VehicleWheel>> wheels_;
    std::vector<VehicleWheel*> active_;  // this step's working list
    Ref<Rigidbody> body_;
    float wheel_base_ = -1;  // between the front and rear axles; -1 until measured
};

}  // namespace engine::vehicle
