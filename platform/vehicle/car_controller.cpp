#include "platform/vehicle/car_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/math/math_constants.h"
#include "platform/math/mathf.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_damage.h"
#include "platform/vehicle/scripted_driver.h"
#include "platform/vehicle/vehicle_input.h"

namespace engine::vehicle {

namespace {
constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kStandingSpeed = 0.2f;  // m/s: slower than this the car counts as standing
constexpr float kPressed = 0.1f;
constexpr float kStabilityGain = 10.0f;  // share of the unwanted yaw rate removed per second at strength 1
constexpr float kStabilityMinSpeed = 3.0f;
}  // namespace

void CarController::Awake() {
    body_ = GetComponent<Rigidbody>();
    RefreshWheels();
}

void CarController::Start() {
    if (!body_) body_ = GetComponent<Rigidbody>();
    if (wheels_.empty()) RefreshWheels();
}

void CarController::RefreshWheels() {
    wheels_.clear();
    wheel_base_ = -1;
    for (VehicleWheel* wheel : gameObject().GetComponentsInChildren<VehicleWheel>(true)) wheels_.emplace_back(wheel);
}

void CarController::StartEngine() { engineRunning = true; }
void CarController::KillEngine() { engineRunning = false; }

Rigidbody* CarController::rigidbody() const { return body_.get(); }
CarDamage* CarController::damage() const { return GetComponent<CarDamage>(); }

VehicleWheel* CarController::Wheel(WheelPosition position) const {
    for (const auto& wheel : wheels_)
        if (wheel && wheel->wheelPosition == position) return wheel.get();
    return nullptr;
}

bool CarController::isGrounded() const {
    for (const auto& wheel : wheels_)
        if (wheel && wheel->isGrounded) return true;
    return false;
}

void CarController::FixedUpdate() {
    Rigidbody* body = body_.get();
    if (!body || body->isKinematic()) return;
    const float dt = Time::fixedDeltaTime();
    ReadInputs(dt);
    const CarFrame frame = CarFrame::Of(body->transform());
    const Vector3 velocity = body->velocity();
    const float forward_speed = Vector3::Dot(velocity, frame.forward);
    speed = velocity.Magnitude() * kMetresPerSecondToKmh;
    ChooseDirection(forward_speed);

    std::vector<VehicleWheel*>& active = active_;
    active.clear();
    for (const auto& wheel : wheels_)
        if (wheel && wheel->isActiveAndEnabled()) active.push_back(wheel.get());

    float powered_rpm = 0;
    int powered = 0;
    for (VehicleWheel* wheel : active)
        if (wheel->canPower) {
            powered_rpm += std::fabs(wheel->rpm);
            ++powered;
        }
    if (powered > 0) powered_rpm /= static_cast<float>(powered);

    const float gas = direction > 0 ? throttleInput : brakeInput;
    const float pedal_brake = direction > 0 ? brakeInput : throttleInput;
    const float torque = DriveTorque(gas, powered_rpm);
    Steer();

    const int road_layer = LayerMask::NameToLayer("Road");
    PhysicsWorld& world = PhysicsWorld::Get();
    int grounded = 0;
    for (VehicleWheel* wheel : active) {
        wheel->motorTorque = wheel->canPower ? torque / static_cast<float>(powered) : 0;
        float braking = wheel->canBrake ? brakeTorque * pedal_brake : 0;
        if (wheel->canHandbrake) braking = std::max(braking, handbrakeTorque * handbrakeInput);
        wheel->brakeTorque = braking;
        wheel->Suspend(world, *body, frame, road_layer, dt);
        if (wheel->isGrounded) ++grounded;
    }
    const float share = body->mass() / static_cast<float>(std::max(1, grounded));
    for (VehicleWheel* wheel : active) wheel->Grip(*body, frame, share, dt);
    if (grounded >= 3) Stabilise(*body, frame, forward_speed);
}

void CarController::LateUpdate() {
    const CarFrame frame = CarFrame::Of(transform());
    const Vector3 up_in_car = transform().InverseTransformVector(frame.up);
    for (const auto& wheel : wheels_)
        if (wheel && wheel->isActiveAndEnabled()) wheel->PlaceModel(frame, up_in_car);
}

void CarController::ReadInputs(float dt) {
    if (externalController) return;
    DriverInputs in;
    if (auto* script = GetComponent<ScriptedDriver>(); script && script->enabled()) {
        in = script->Next(dt);
    } else if (canControl) {
        in = VehicleInput::Read();
    }
    throttleInput = std::clamp(in.throttle, 0.0f, 1.0f);
    brakeInput = std::clamp(in.brake, 0.0f, 1.0f);
    steerInput = std::clamp(in.steer, -1.0f, 1.0f);
    handbrakeInput = std::clamp(in.handbrake, 0.0f, 1.0f);
    nitroInput = std::clamp(in.nitro, 0.0f, 1.0f);
}

void CarController::ChooseDirection(float forwardSpeed) {
    // Holding the brake at a standstill selects reverse; the throttle selects forward again. A car
    // sliding sideways is not standing, however slowly it moves along its nose.
    const bool standing = speed < kStandingSpeed * kMetresPerSecondToKmh;
    if (direction > 0 && brakeInput > kPressed && throttleInput < kPressed && standing) {
        direction = -1;
    } else if (direction < 0 && throttleInput > kPressed && (standing || forwardSpeed > 0)) {
        direction = 1;
    }
}

float CarController::EngineTorqueAt(float rpm) const {
    if (engineTorqueCurve.empty()) return 0;
    if (rpm <= engineTorqueCurve.front().x) return engineTorqueCurve.front().y;
    for (size_t i = 1; i < engineTorqueCurve.size(); ++i) {
        const Vector2& a = engineTorqueCurve[i - 1];
        const Vector2& b = engineTorqueCurve[i];
        if (rpm <= b.x) return Mathf::Lerp(a.y, b.y, Mathf::InverseLerp(a.x, b.x, rpm));
    }
    return engineTorqueCurve.back().y;
}

float CarController::DriveTorque(float gas, float poweredWheelRpm) {
    const int gears = static_cast<int>(gearRatios.size());
    float ratio = 0;
    if (direction < 0) {
        gear = 0;
        ratio = reverseGearRatio * finalDriveRatio;
    } else if (gears > 0) {
        gear = std::clamp(gear, 0, gears);
        if (gear == 0 && gas > kPressed) gear = 1;
        if (gear > 0) {
            const float in_gear = poweredWheelRpm * gearRatios[static_cast<size_t>(gear - 1)] * finalDriveRatio;
            if (in_gear > gearShiftUpRPM && gear < gears) {
                ++gear;
            } else if (in_gear < gearShiftDownRPM && gear > 1) {
                --gear;
            }
        }
        if (gear > 0 && gas <= kPressed && speed < 1) gear = 0;
        if (gear > 0) ratio = gearRatios[static_cast<size_t>(gear - 1)] * finalDriveRatio;
    }

    nitroActive = useNitro && engineRunning && nitroInput > 0.5f && direction > 0;
    if (nitroActive) gas = 1;
    if (!engineRunning) {
        engineRPM = 0;
        return 0;
    }
    engineRPM = ratio > 0 ? std::clamp(poweredWheelRpm * ratio, minEngineRPM, maxEngineRPM)
                          : minEngineRPM + gas * (maxEngineRPM - minEngineRPM) * 0.5f;  // revving in neutral
    if (ratio <= 0) return 0;
    const float limit = direction > 0 ? maxSpeed + (nitroActive ? nitroSpeedBonus : 0) : maxReverseSpeed;
    if (speed >= limit || engineRPM >= maxEngineRPM) return 0;
    float torque = EngineTorqueAt(engineRPM) * gas;
    if (nitroActive) torque *= nitroTorqueMultiplier;
    return torque * ratio * static_cast<float>(direction);
}

void CarController::Steer() {
    const float fade = std::clamp(speed / std::max(highSpeedSteerAngleAtSpeed, 1.0f), 0.0f, 1.0f);
    const float widest = Mathf::Lerp(steerAngle, highSpeedSteerAngle, fade);
    for (const auto& wheel : wheels_)
        if (wheel && wheel->canSteer) wheel->steerAngle = steerInput * widest;
}

float CarController::WheelBase() const {
    float front = -1e9f, rear = 1e9f;
    for (const auto& wheel : wheels_) {
        if (!wheel) continue;
        const float z = transform().InverseTransformPoint(wheel->transform().position()).z;
        front = std::max(front, z);
        rear = std::min(rear, z);
    }
    return front > rear ? front - rear : 0;
}

void CarController::Stabilise(Rigidbody& body, const CarFrame& frame, float forwardSpeed) {
    if (!stabilityControl || stabilityControlBroken || stabilityStrength <= 0) return;
    if (std::fabs(forwardSpeed) < kStabilityMinSpeed) return;
    if (wheel_base_ < 0) wheel_base_ = WheelBase();
    if (wheel_base_ < 0.1f) return;
    float steer = 0;
    int steering = 0;
    for (VehicleWheel* wheel : active_)
        if (wheel->canSteer) {
            steer += wheel->steerAngle;
            ++steering;
        }
    if (steering > 0) steer /= static_cast<float>(steering);
    // The yaw rate the steering asks for, within what the tyres can hold.
    const float grip_limit = 0.9f * 9.81f / std::fabs(forwardSpeed);
    const float wanted = std::clamp(forwardSpeed * std::tan(steer * kDeg2Rad) / wheel_base_, -grip_limit, grip_limit);
    const float error = Vector3::Dot(body.angularVelocity(), frame.up) - wanted;
    body.AddTorque(frame.up * (-error * stabilityStrength * kStabilityGain), ForceMode::Acceleration);
}

}  // namespace engine::vehicle
