#pragma once
// A driver that plays a script of inputs in time instead of the player: for demos, replays and tests.
// Time counts in physics steps, so a script drives the same way at any frame rate.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/vehicle/driver_inputs.h"

namespace engine::vehicle {

struct InputStep {
    float duration = 0;  // seconds these inputs are held
    DriverInputs inputs;
};

class InputScript {
public:
    InputScript() = default;
    explicit InputScript(std::vector<InputStep> steps) : steps_(std::move(steps)) {}

    InputScript& Then(float duration, DriverInputs inputs) {
        steps_.push_back({duration, inputs});
        return *this;
    }
    // The inputs held at `time` seconds from the start; all released after the end.
    DriverInputs At(float time) const;
    float length() const;

private:
    std::vector<InputStep> steps_;
};

class ScriptedDriver : public Behaviour {
public:
    InputScript script;
    bool loop = false;

    // The inputs for the coming step, then the clock moves on by dt.
    DriverInputs Next(float dt);
    float elapsed() const { return elapsed_; }
    bool finished() const { return !loop && elapsed_ >= script.length(); }

private:
    double elapsed_ = 0;
};

}  // namespace engine::vehicle
