#pragma once
// The car's air control as angular accelerations about its own roll axis: s is the steer input,
// p the flip power, w the roll rate (radians per second).
namespace QuavGame::Ultilities {

// -1, 0 or 1.
float SignOf(float value);

// Steering rolls the car; a roll against the steering is braked first.
float FlipTorque(float s, float p, float w);
// Levels the car while the player is not steering a flip; forward, right and up are the dot products
// of the car's axes with the ground's (or the world's) up.
float RollCorrectionTorque(float s, float p, float w, float forward, float right, float up, float correction);

}  // namespace QuavGame::Ultilities
