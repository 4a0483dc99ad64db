#include "platform/vehicle/vehicle_wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/math/math_constants.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine::vehicle {

namespace {
// Below this speed along the tyre, the slip angle is taken against it instead (no blow-up at rest).
constexpr float kSlipReferenceSpeed = 1.0f;
constexpr float kRadiansPerSecondToRpm = 60.0f / (2 * kPi);

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

CarFrame CarFrame::Of(const Transform& car) {
    CarFrame frame;
    frame.transform = &car;
    frame.rotation = car.rotation();
    frame.up = frame.rotation * Vector3::up();
    frame.forward = frame.rotation * Vector3::forward();
    return frame;
}

bool VehicleWheel::GetGroundHit(WheelHit& hit) const {
    if (!isGrounded) return false;
    hit = hit_;
    return true;
}

Vector3 VehicleWheel::center() const {
    const Vector3 up = car_ ? car_->up() : transform().up();
    const float length = suspension_length_ < 0 ? suspensionDistance : suspension_length_;
    return transform().position() - up * length;
}

void VehicleWheel::OnEnable() { ShowModel(true); }

void VehicleWheel::OnDisable() {
    Release();
    ShowModel(false);
}

void VehicleWheel::ShowModel(bool show) {
    Transform* model = wheelModel.get();
    if (!model || model->IsDestroying() || model->gameObject().IsDestroying() || gameObject().IsDestroying()) return;
    if (model->IsChildOf(transform())) return;  // goes with the wheel's object anyway
    model->gameObject().SetActive(show);
}

void VehicleWheel::Release() {
    isGrounded = false;
    isGroundedOnRoad = false;
    compression = 0;
    suspension_length_ = suspensionDistance;
    hit_ = WheelHit{};
    ground_body_.reset();
}

void VehicleWheel::Suspend(PhysicsWorld& world, Rigidbody& body, const CarFrame& car, int roadLayer, float dt) {
    if (car_.get() != &body.transform()) car_ = &body.transform();
    const Vector3 up = car.up;
    const Vector3 top = transform().position();
    const float r = effectiveRadius();
    if (suspension_length_ < 0) suspension_length_ = suspensionDistance;

    QueryFilter filter;
    filter.layerMask = groundLayers;
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreBody = &body;
    RaycastHit ground;
    if (!world.Raycast(Ray(top, -up), suspensionDistance + r, filter, ground)) {
        Release();
        return;
    }
    const float length = std::clamp(ground.distance - r, 0.0f, suspensionDistance);
    const float closing_speed = (suspension_length_ - length) / dt;
    suspension_length_ = length;
    center_ = top - up * length;
    const float load = std::max(0.0f, suspensionSpring * (suspensionDistance - length) + suspensionDamper * closing_speed);
    body.AddForceAtPosition(up * load, center_);

    isGrounded = true;
    isGroundedOnRoad = roadLayer >= 0 && ground.collider->gameObject().layer() == roadLayer;
    compression = suspensionDistance > 0 ? (suspensionDistance - length) / suspensionDistance : 1;
    hit_.point = ground.point;
    hit_.normal = ground.normal;
    hit_.force = load;
    hit_.collider = ground.collider;
    if (Rigidbody* under = ground.rigidbody(); ground_body_.get() != under) ground_body_ = under;
}

void VehicleWheel::Grip(Rigidbody& body, const CarFrame& car, float massShare, float dt) {
    if (!isGrounded) {
        SpinFreely(dt);
        return;
    }
    const Vector3 normal = hit_.normal;
    const Vector3 heading = steerAngle == 0 ? car.forward : Quaternion::AngleAxis(steerAngle, car.up) * car.forward;
    Vector3 forward = Vector3::ProjectOnPlane(heading, normal).Normalized();
    if (forward == Vector3::zero()) forward = car.forward;
    const Vector3 sideways = Vector3::Cross(normal, forward).Normalized();

    Vector3 velocity = body.GetPointVelocity(hit_.point);
    if (Rigidbody* ground = ground_body_.get()) velocity -= ground->GetPointVelocity(hit_.point);
    const float along = Vector3::Dot(velocity, forward);
    const float across = Vector3::Dot(velocity, sideways);
    const float load = hit_.force;
    const float grip = deflated_ ? deflatedGripFactor : 1.0f;
    const float r = effectiveRadius();
    // The force that would stop this wheel's share of the car along an axis within this step.
    auto stopping = [&](float speed) { return std::fabs(speed) * massShare / dt; };

    // Across: grip from the slip angle, never more than it takes to stop the slide.
    const float slip_angle = std::atan2(across, std::max(std::fabs(along), kSlipReferenceSpeed));
    float lateral = -Sign(across) * std::min(load * sidewaysFriction.Evaluate(slip_angle) * grip, stopping(across));

    // Along: the drive, less what the brakes and rolling take (which never push the car backwards).
    const float drive = motorTorque / r;
    const float resisting = brakeTorque / r + load * rollingResistance;
    const float demand = drive - Sign(along) * std::min(resisting, stopping(along));
    // Asking for more than the tyre holds makes it slip past its point of most grip: the grip then
    // falls along the curve towards that of a sliding tyre.
    const float peak = load * forwardFriction.peak() * grip;
    const float slip = peak > 0 ? demand / peak * forwardFriction.extremumSlip : 0;
    const bool slipping = std::fabs(demand) > peak;
    const float longitudinal = slipping ? Sign(demand) * load * forwardFriction.Evaluate(slip) * grip : demand;

    // Both directions share one budget of grip.
    const float budget = load * std::max(forwardFriction.peak(), sidewaysFriction.peak()) * grip;
    if (longitudinal * longitudinal + lateral * lateral > budget * budget)
        lateral = Sign(lateral) * std::sqrt(std::max(0.0f, budget * budget - longitudinal * longitudinal));

    // The tyre's forces act at the wheel centre rather than on the ground: pushing the body at ground
    // level would roll it more than the spring set-up can hold still.
    const Vector3 force = forward * longitudinal + sideways * lateral;
    body.AddForceAtPosition(force, center_);
    if (Rigidbody* ground = ground_body_.get()) ground->AddForceAtPosition(-force, hit_.point);

    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.forwardSlip = slip;
    hit_.sidewaysSlip = slip_angle;

    // The tyre rolls with the ground, locks under a brake that beats the grip, or spins under a drive
    // that does.
    float rolling = along / r;
    if (slipping) {
        const bool driven = std::fabs(drive) > resisting;
        rolling = driven ? (along + slip * std::max(std::fabs(along), kSlipReferenceSpeed)) / r : 0;
    }
    angular_velocity_ = rolling;
    rpm = angular_velocity_ * kRadiansPerSecondToRpm;
    spin_angle_ = std::fmod(spin_angle_ + angular_velocity_ * dt * kRad2Deg, 360.0f);
}

void VehicleWheel::SpinFreely(float dt) {
    const float inertia = std::max(0.01f, 0.5f * mass * radius * radius);
    const float acceleration = motorTorque / inertia;
    const float braking = brakeTorque / inertia * dt;
    angular_velocity_ += acceleration * dt;
    if (std::fabs(angular_velocity_) <= braking) {
        angular_velocity_ = 0;
    } else {
        angular_velocity_ -= Sign(angular_velocity_) * braking;
    }
    angular_velocity_ *= 0.99f;  // bearing friction
    rpm = angular_velocity_ * kRadiansPerSecondToRpm;
    spin_angle_ = std::fmod(spin_angle_ + angular_velocity_ * dt * kRad2Deg, 360.0f);
}

void VehicleWheel::PlaceModel(const CarFrame& car, const Vector3& upInCar) {
    Transform* model = wheelModel.get();
    if (!model) return;
    const float length = suspension_length_ < 0 ? suspensionDistance : suspension_length_;
    // Steered about the car's up axis, spun about the turned axle.
    const Quaternion turn = Quaternion::Euler(spin_angle_, steerAngle, 0);
    const Transform& holder = transform();
    if (model->parent() == car.transform && holder.parent() == car.transform) {
        // Both sit right below the car (as they do on every car we build): the model is placed in the
        // car's own space, without the walks up the hierarchy a world pose costs.
        model->SetLocalPosition(holder.localPosition() - upInCar * length);
        model->SetLocalRotation(turn);
    } else {
        model->SetPositionAndRotation(holder.position() - car.up * length, car.rotation * turn);
    }
}

}  // namespace engine::vehicle
