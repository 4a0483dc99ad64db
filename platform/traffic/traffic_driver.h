#pragma once
// Drives a traffic car along its lane: steers at a point ahead on the lane, holds the lane's speed
// limit, brakes for whatever is in front, and takes one of the next lanes (chosen by the traffic
// system) at the end of its own. At the end of a lane with no continuation it stops.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine::vehicle {
class CarController;
}

namespace engine::traffic {

class TrafficSystem;

class TrafficDriver : public Behaviour {
public:
    Ref<TrafficSystem> system;
    int lane = 0;
    float lookAhead = 8;       // metres ahead on the lane the car steers at (more when fast)
    float safeDistance = 6;    // gap kept to what is in front, plus a second of travel

    float distanceAlongLane() const { return distance_; }
    void Place(int laneIndex, float distance) {
        lane = laneIndex;
        distance_ = distance;
    }

    // Lifecycle (public: the engine finds per-step overrides by their access).
    void FixedUpdate() override;

private:
    bool FollowLane(vehicle::CarController& car);  // false at a dead end
    bool BlockedAhead(vehicle::CarController& car, float speed) const;

    float distance_ = 0;
    Ref<vehicle::CarController> car_;  // the car on this object, found at the first step
};

}  // namespace engine::traffic
