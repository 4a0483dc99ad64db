#pragma once
// The stunt lines the car reports, with the money each pays.
#include "gameplay/types/stunt_string.h"
#include "gameplay/vehicle/stunt.h"

namespace QuavGame::Ultilities {

inline constexpr int kDriftMoneyPerMetre = 5;
inline constexpr int kJumpMoneyPerMetre = 2;
inline constexpr int kFlipMoneyPerCount = 50;

// Truncates toward zero, saturating at the ends of int; NaN gives 0.
int SaturatingInt(double value);

// "DRIFT" and "JUMP": the whole metres followed by "m".
StuntString DriftLine(float driftDist);
StuntString JumpLine(float jumpDist);
// The stunt's name with its count: "x1" below two thresholds of turn, else " x" and the count.
StuntString FlipLine(const Stunt& stunt);

}  // namespace QuavGame::Ultilities
