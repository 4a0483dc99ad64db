#pragma once
// Pushes the cars within its radius away from it (the cactus targets of the hunting mode).
#include "platform/core/behaviour.h"

namespace QuavGame::Ultilities {

class Explosive : public engine::Behaviour {
public:
    static constexpr const char* kVehicleLayer = "Vehicle";

    float explosionRadius = 5;
    float explosiveForce = 500;

    // Each collider on the vehicles' layer pushes the body above it once; a collider without a
    // parent has no body above it and is skipped.
    void Explode();
};

}  // namespace QuavGame::Ultilities
