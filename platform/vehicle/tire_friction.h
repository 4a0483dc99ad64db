#pragma once
// Grip of a tyre as a function of its slip: rising straight to the extremum (the most grip), then
// falling to the asymptote (a sliding tyre) and staying there. Values are friction coefficients,
// scaled by stiffness; slip is a ratio (along the wheel) or an angle in radians (across it).
namespace engine::vehicle {

struct TireFrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1.0f;

    float Evaluate(float slip) const;
    float peak() const { return extremumValue * stiffness; }
};

}  // namespace engine::vehicle
