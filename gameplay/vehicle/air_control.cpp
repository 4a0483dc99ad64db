#include "gameplay/vehicle/air_control.h"

#include <cmath>

namespace QuavGame::Ultilities {

float SignOf(float value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

float FlipTorque(float s, float p, float w) {
    const float wanted = p >= 0 ? s : -s;
    if (s * p != 0 && std::fabs(w) > 1 && SignOf(wanted) != SignOf(w)) return -std::fabs(p) * w;
    return s * p - std::fabs(p) * w * (1 - std::fabs(s));
}

float RollCorrectionTorque(float s, float p, float w, float forward, float right, float up, float correction) {
    if (s * p != 0) return 0;
    return -10 * up * up * w - (1 - std::fabs(forward)) * right * correction;
}

}  // namespace QuavGame::Ultilities
