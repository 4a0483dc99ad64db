#pragma once
// A plain car: a box body on four wheels (steering at the front, driven at the rear), with a chosen
// size and mass. Tests, benchmarks and placeholder content build it; the game's cars are prefabs of
// their own. The root's origin sits on the ground under the car at rest.
#include <string>

#include "platform/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::vehicle {

struct BoxCarSettings {
    std::string name = "Car";
    Vector3 bodySize{1.8f, 0.6f, 4.2f};
    float bodyClearance = 0.45f;  // from the origin to the underside of the body
    float mass = 1200;
    float centreOfMassHeight = 0.5f;
    float trackWidth = 1.6f;
    float wheelBase = 2.7f;
    float wheelRadius = 0.34f;
    float suspensionDistance = 0.25f;
    int layer = 0;
};

// Built inside a construction scope, so everything wakes with its fields set.
GameObject* BuildBoxCar(const BoxCarSettings& settings, Transform* parent = nullptr);

}  // namespace engine::vehicle
