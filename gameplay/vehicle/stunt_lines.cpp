#include "gameplay/vehicle/stunt_lines.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/math/math_constants.h"

namespace QuavGame::Ultilities {

namespace {

int SaturatingProduct(int a, int b) { return SaturatingInt(static_cast<double>(a) * static_cast<double>(b)); }

StuntString DistanceLine(const char* name, float metres, int moneyPerMetre) {
    const int whole = SaturatingInt(metres);
    return StuntString(name, std::to_string(whole) + "m", SaturatingProduct(whole, moneyPerMetre));
}

}  // namespace

int SaturatingInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

StuntString DriftLine(float driftDist) { return DistanceLine("DRIFT", driftDist, kDriftMoneyPerMetre); }

StuntString JumpLine(float jumpDist) { return DistanceLine("JUMP", jumpDist, kJumpMoneyPerMetre); }

StuntString FlipLine(const Stunt& stunt) {
    const double degrees = static_cast<double>(stunt.progress) * engine::kDegreesPerRadian;
    const double threshold = stunt.angleThreshold;
    const bool several = degrees >= 2 * threshold;
    const int count = several ? SaturatingInt(std::floor(degrees / threshold)) : 1;
    const std::string text = several ? " x" + std::to_string(count) : "x1";
    return StuntString(stunt.name, text, SaturatingProduct(count, kFlipMoneyPerCount));
}

}  // namespace QuavGame::Ultilities
