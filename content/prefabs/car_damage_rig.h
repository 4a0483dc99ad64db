#pragma once
// What a car prefab needs to take damage: the collision shell that dents (in place of the chassis
// box), panels on hinges, glass that shatters, wheel health, the car damage component and the
// smoke of the fire effect.
#include "platform/core/game_object.h"
#include "platform/math/vector3.h"

namespace content {

struct CarDamageShape {
    engine::Vector3 bodySize;
    float clearance = 0;  // height of the body's underside
};

// `body` is the car's render shell, already a child of `car`; `fire` its fire effect.
void AddCarDamage(engine::GameObject& car, engine::GameObject& body, engine::GameObject& fire,
                  const CarDamageShape& shape);

}  // namespace content
