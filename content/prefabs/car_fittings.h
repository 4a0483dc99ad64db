#pragma once
// What every car carries besides its chassis and body: the driver in the seat with its feet on the
// pedals, the two brake lights at the back and the nitro flames under them.
#include <string>
#include <vector>

#include "platform/math/vector3.h"

namespace engine {
class GameObject;
}

namespace content {

// A new child of a car's object at a local position.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& localPosition);

// `bodySize` is the car body's size and `clearance` the height of its floor above the car's origin.
void AddDriver(engine::GameObject& car, const engine::Vector3& bodySize, float clearance);
void AddTailLights(engine::GameObject& car, const engine::Vector3& bodySize, float clearance);
// Two flames out of the exhausts, hidden until a boost shows them.
std::vector<engine::GameObject*> AddNitroFlames(engine::GameObject& car, const engine::Vector3& bodySize, float clearance);

}  // namespace content
