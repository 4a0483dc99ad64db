#pragma once
// One step of a damped harmonic oscillator, solved exactly for the step's length so it is stable at
// any frame time: over-damped, critically damped and under-damped ratios each have their closed form.
struct DampedSpringMotionParams {
    float posPosCoef = 1, posVelCoef = 0;
    float velPosCoef = 0, velVelCoef = 1;
};

// Coefficients for a step of deltaTime seconds; a negative frequency or ratio counts as 0.
DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio);
// Moves position and velocity one step towards the equilibrium.
void UpdateDampedSpringMotion(float& position, float& velocity, float equilibrium, const DampedSpringMotionParams& params);
