#pragma once
// A spinner: turns fast about its own x axis, 5000 degrees a second backwards, from where it started.
#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

namespace QuavGame::Ultilities {

class Rotate : public engine::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 5000;

    engine::Vector3 angle;

    void Awake() override;

protected:
    void Update() override;
};

}  // namespace QuavGame::Ultilities
