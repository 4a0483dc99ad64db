#pragma once
// One flip stunt: a rotation axis in the car's own axes and the angle that makes one count of it.
// The templates are editor data on the car; each air time works on copies.
#include <string>

#include "platform/math/vector3.h"

namespace QuavGame::Ultilities {

class Stunt {
public:
    Stunt() = default;
    // A fresh copy of a template: everything but the progress, which starts at 0.
    Stunt(const Stunt& oldStunt)
        : name(oldStunt.name), rotationAxis(oldStunt.rotationAxis), precision(oldStunt.precision),
          scoreRate(oldStunt.scoreRate), multiplier(oldStunt.multiplier), angleThreshold(oldStunt.angleThreshold) {}
    Stunt& operator=(const Stunt&) = default;

    std::string name;
    engine::Vector3 rotationAxis;
    // Least dot product of the normalised angular velocity with the axis for the turn to count.
    float precision = 0.8f;
    float scoreRate = 0;
    float multiplier = 1;
    // Degrees of rotation per count.
    float angleThreshold = 0;
    // Radians turned about the axis in the current air time.
    float progress = 0;
};

}  // namespace QuavGame::Ultilities
