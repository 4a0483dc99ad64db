// Air control while not every wheel touches the ground: flip torque, roll correction and dive.
#include <algorithm>
#include <cmath>

#include "gameplay/vehicle/air_control.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"

namespace QuavGame::Ultilities {

namespace {
// Applies only while the car lies on its roof touching the ground: a flip torque of 5 becomes 20
// there and stays 5 in the air.
constexpr float kUpsideDownFlipBoost = 4;
}

void VehicleStuntDetect::AirControl() {
    engine::Rigidbody& body = *rb;
    const float s = carController ? carController->steerInput : 0.0f;
    const float p = flipPower.z;
    const float w = localAngularVel.z;

    // The guard tests the whole vector, but only its z part reaches the torque.
    if (flipPower != engine::Vector3::zero()) {
        float torque = FlipTorque(s, p, w);
        if (isVehicleGrounded && isUpsideDown()) torque *= kUpsideDownFlipBoost;
        body.AddRelativeTorque({0, 0, torque}, engine::ForceMode::Acceleration);
    }
    if (rotationCorrection != engine::Vector3::zero()) {
        float forward = forwardDot, right = rightDot, up = upDot;
        if (groundCheckDistance > 0) {
            // Subtracting up adds one unit downwards, so the ray looks ahead along the path and
            // slightly down: velocity (0, 0, 20) gives (0, -1, 20), and a car at rest looks
            // straight down. The sum vanishes only near velocity (0, 1, 0); then no ray is cast
            // and the three dots keep their field values.
            engine::Vector3 direction = body.velocity() - engine::Vector3::up();
            direction = direction.Magnitude() < 0.00001f ? engine::Vector3::zero() : direction.Normalized();
            engine::QueryFilter filter;
            filter.ignoreBody = &body;
            engine::RaycastHit hit;
            if (direction != engine::Vector3::zero() &&
                engine::PhysicsWorld::Get().Raycast(engine::Ray(transform().position(), direction), groundCheckDistance,
                                                    filter, hit) &&
                engine::Vector3::Dot(hit.normal, engine::Vector3::up()) >= groundSteepnessLimit) {
                // From here the roll is corrected towards the slope about to be met instead of
                // towards the values in the dot fields.
                forward = engine::Vector3::Dot(transform().forward(), hit.normal);
                right = engine::Vector3::Dot(transform().right(), hit.normal);
                up = engine::Vector3::Dot(transform().up(), hit.normal);
            }
        }
        body.AddRelativeTorque({0, 0, RollCorrectionTorque(s, p, w, forward, right, up, rotationCorrection.z)},
                               engine::ForceMode::Acceleration);
    }
    if (diveFactor > 0) {
        // Grows with speed up to velMag 100 and with how upright the car is: upDot 0.8 at velMag
        // 50 gives 0.4. On its side or roof the first clamp gives 0, so there is no dive.
        const float lean = std::clamp(upDot, 0.0f, 1.0f) * std::clamp(velMag * 0.01f, 0.0f, 1.0f);
        body.AddTorque(velDir * engine::Vector3::left() * (diveFactor * lean), engine::ForceMode::Acceleration);
    }
}

}  // namespace QuavGame::Ultilities
