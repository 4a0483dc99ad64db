#include "platform/vehicle/scripted_driver.h"

#include <cmath>

namespace engine::vehicle {

DriverInputs InputScript::At(float time) const {
    float start = 0;
    for (const InputStep& step : steps_) {
        if (time < start + step.duration) return step.inputs;
        start += step.duration;
    }
    return {};
}

float InputScript::length() const {
    float total = 0;
    for (const InputStep& step : steps_) total += step.duration;
    return total;
}

DriverInputs ScriptedDriver::Next(float dt) {
    double time = elapsed_;
    const float length = script.length();
    if (loop && length > 0) time = std::fmod(time, static_cast<double>(length));
    const DriverInputs inputs = script.At(static_cast<float>(time));
    elapsed_ += dt;
    return inputs;
}

}  // namespace engine::vehicle
