#pragma once
// One wheel of a car: a ray-cast suspension from the wheel's object straight down the car, a spring and
// damper over its travel, and a tyre whose grip follows its slip along and across the ground. The car
// sets its steer angle and torques and steps it; the wheel pushes the car's body and keeps its visible
// model where the tyre is. Its object's origin is the top of the travel (the wheel centre with the
// suspension fully compressed). A wheel whose object is inactive (a wheel that came off) does nothing.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_layers.h"
#include "platform/vehicle/tire_friction.h"
#include "platform/vehicle/wheel_hit.h"

namespace engine {
class PhysicsWorld;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::vehicle {

enum class WheelPosition { FrontLeft, FrontRight, RearLeft, RearRight };

// The car's pose for one step, worked out once for all its wheels.
struct CarFrame {
    static CarFrame Of(const Transform& car);

    const Transform* transform = nullptr;  // the car's (its body's) transform
    Quaternion rotation;
    Vector3 up;
    Vector3 forward;
};

class VehicleWheel : public Behaviour {
public:
    // Set-up.
    WheelPosition wheelPosition = WheelPosition::FrontLeft;
    float radius = 0.35f;
    float mass = 20;
    float suspensionDistance = 0.25f;  // travel, metres
    float suspensionSpring = 35000;    // newtons per metre of compression
    float suspensionDamper = 3500;     // newton seconds per metre
    TireFrictionCurve forwardFriction{0.2f, 1.0f, 0.8f, 0.75f, 1.0f};
    TireFrictionCurve sidewaysFriction{0.15f, 1.0f, 0.6f, 0.7f, 1.0f};
    float rollingResistance = 0.015f;  // share of the load that slows a free-rolling tyre
    bool canSteer = false;
    bool canPower = false;
    bool canBrake = true;
    bool canHandbrake = false;
    int groundLayers = LayerMask::kDefaultRaycastLayers;
    Ref<Transform> wheelModel;         // the visible wheel
    float deflatedRadiusFactor = 0.85f;
    float deflatedGripFactor = 0.5f;

    // Set by the car before each step.
    float steerAngle = 0;   // degrees, about the car's up axis
    float motorTorque = 0;  // newton metres, positive drives forward
    float brakeTorque = 0;  // newton metres

    // State after the last step.
    bool isGrounded = false;
    // The ground the tyre touches lies on the layer "Road".
    bool isGroundedOnRoad = false;
    float rpm = 0;
    float compression = 0;  // 0 (extended) to 1 (fully compressed)

    bool GetGroundHit(WheelHit& hit) const;
    bool deflated() const { return deflated_; }
    void Deflate() { deflated_ = true; }
    void Inflate() { deflated_ = false; }
    float effectiveRadius() const { return deflated_ ? radius * deflatedRadiusFactor : radius; }
    // Centre of the tyre now, world space.
    Vector3 center() const;

    // Stepped by the car: first every wheel finds its ground and pushes the suspension, then every
    // grounded wheel grips with its share of the car's mass.
    void Suspend(PhysicsWorld& world, Rigidbody& body, const CarFrame& car, int roadLayer, float dt);
    void Grip(Rigidbody& body, const CarFrame& car, float massShare, float dt);
    // Nothing under it: no contact, no load.
    void Release();
    // Moves the visible model to the tyre, turned by steering and spin; the car calls it every frame.
    // upInCar: the car's up axis in the car's own space, scale included.
    void PlaceModel(const CarFrame& car, const Vector3& upInCar);

    // Lifecycle.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowModel(bool show);
    void SpinFreely(float dt);

    bool deflated_ = false;
    WheelHit hit_;
    Ref<Rigidbody> ground_body_;
    Ref<Transform> car_;            // the body's transform
    float suspension_length_ = -1;  // current length of the travel; -1 before the first step
    Vector3 center_;                // the tyre's centre at the last step
    float angular_velocity_ = 0;    // radians per second
    float spin_angle_ = 0;          // degrees
};

}  // namespace engine::vehicle
