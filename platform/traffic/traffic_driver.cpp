#include "platform/traffic/traffic_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/math/math_constants.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/car_controller.h"

namespace engine::traffic {

namespace {
constexpr float kEndOfLane = 1.0f;      // metres before a lane's end where the next lane is taken
constexpr float kSpeedBand = 10.0f;     // km/h of speed error for full throttle or brake
constexpr float kStoppedSpeed = 5.0f;   // km/h: below this a stopping car holds the handbrake
constexpr float kSensorHeight = 0.8f;
constexpr float kNoseLength = 3.0f;
}  // namespace

void TrafficDriver::FixedUpdate() {
    if (!car_) car_ = GetComponent<vehicle::CarController>();
    vehicle::CarController* car = car_.get();
    TrafficSystem* traffic = system.get();
    if (!car || !traffic || lane < 0 || lane >= static_cast<int>(traffic->lanes.size())) return;
    Rigidbody* body = car->rigidbody();
    if (!body) return;

    const bool road_ahead = FollowLane(*car);
    float wanted = road_ahead ? traffic->lanes[static_cast<size_t>(lane)].speedLimit : 0;
    if (BlockedAhead(*car, body->velocity().Magnitude())) wanted = 0;
    const float error = wanted - car->speed;
    car->throttleInput = std::clamp(error / kSpeedBand, 0.0f, 1.0f);
    // A stop ends on the handbrake: the brake held at a standstill would select reverse.
    const bool stopping = wanted <= 0 && car->speed < kStoppedSpeed;
    car->brakeInput = stopping ? 0 : std::clamp(-error / kSpeedBand, 0.0f, 1.0f);
    car->handbrakeInput = stopping ? 1 : 0;
    car->nitroInput = 0;
}

bool TrafficDriver::FollowLane(vehicle::CarController& car) {
    TrafficSystem& traffic = *system;
    const Vector3 position = car.transform().position();
    const TrafficLane* current = &traffic.lanes[static_cast<size_t>(lane)];
    distance_ = current->Project(position);
    if (!current->loop && distance_ >= current->length() - kEndOfLane) {
        std::vector<int> ways;
        for (int next : current->next)
            if (next >= 0 && next < static_cast<int>(traffic.lanes.size())) ways.push_back(next);
        if (ways.empty()) {
            car.steerInput = 0;
            return false;
        }
        lane = ways[static_cast<size_t>(traffic.random().Range(0, static_cast<int>(ways.size())))];
        current = &traffic.lanes[static_cast<size_t>(lane)];
        distance_ = current->Project(position);
    }
    const float ahead = lookAhead + car.speed / 3.6f * 0.5f;
    const Vector3 target = car.transform().InverseTransformPoint(current->PointAt(distance_ + ahead));
    const float angle = std::atan2(target.x, target.z) * kRad2Deg;
    car.steerInput = std::clamp(angle / std::max(car.steerAngle, 1.0f), -1.0f, 1.0f);
    return true;
}

bool TrafficDriver::BlockedAhead(vehicle::CarController& car, float speed) const {
    const Transform& t = car.transform();
    QueryFilter filter;
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreBody = car.rigidbody();
    RaycastHit hit;
    const Ray sensor(t.position() + t.up() * kSensorHeight, t.forward());
    if (!PhysicsWorld::Get().Raycast(sensor, kNoseLength + safeDistance + speed, filter, hit)) return false;
    return hit.rigidbody() != nullptr;  // another car or a loose body; the scenery is the lane's business
}

}  // namespace engine::traffic
