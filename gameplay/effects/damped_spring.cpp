#include "gameplay/effects/damped_spring.h"

#include <cmath>

DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio) {
    constexpr float kEpsilon = 0.0001f;
    const double dt = deltaTime;
    const double zeta = dampingRatio < 0 ? 0 : dampingRatio;
    const double omega = angularFrequency < 0 ? 0 : angularFrequency;
    DampedSpringMotionParams p;
    if (omega < kEpsilon) return p;

    if (zeta > 1 + kEpsilon) {
        const double za = -omega * zeta;
        const double zb = omega * std::sqrt(zeta * zeta - 1);
        const double z1 = za - zb, z2 = za + zb;
        const double e1 = std::exp(z1 * dt), e2 = std::exp(z2 * dt);
        const double invTwoZb = 1 / (2 * zb);
        const double e1OverTwoZb = e1 * invTwoZb, e2OverTwoZb = e2 * invTwoZb;
        const double z1e1OverTwoZb = z1 * e1OverTwoZb, z2e2OverTwoZb = z2 * e2OverTwoZb;
        p.posPosCoef = static_cast<float>(e1OverTwoZb * z2 - z2e2OverTwoZb + e2);
        p.posVelCoef = static_cast<float>(-e1OverTwoZb + e2OverTwoZb);
        p.velPosCoef = static_cast<float>((z1e1OverTwoZb - z2e2OverTwoZb + e2) * z2);
        p.velVelCoef = static_cast<float>(-z1e1OverTwoZb + z2e2OverTwoZb);
    } else if (zeta < 1 - kEpsilon) {
        const double omegaZeta = omega * zeta;
        const double alpha = omega * std::sqrt(1 - zeta * zeta);
        const double expTerm = std::exp(-omegaZeta * dt);
        const double cosTerm = std::cos(alpha * dt), sinTerm = std::sin(alpha * dt);
        const double expSin = expTerm * sinTerm, expCos = expTerm * cosTerm;
        const double expOmegaZetaSinOverAlpha = expTerm * omegaZeta * sinTerm / alpha;
        p.posPosCoef = static_cast<float>(expCos + expOmegaZetaSinOverAlpha);
        p.posVelCoef = static_cast<float>(expSin / alpha);
        p.velPosCoef = static_cast<float>(-expSin * alpha - omegaZeta * expOmegaZetaSinOverAlpha);
        p.velVelCoef = static_cast<float>(expCos - expOmegaZetaSinOverAlpha);
    } else {
        const double expTerm = std::exp(-omega * dt);
        const double timeExp = dt * expTerm;
        const double timeExpFreq = timeExp * omega;
        p.posPosCoef = static_cast<float>(timeExpFreq + expTerm);
        p.posVelCoef = static_cast<float>(timeExp);
        p.velPosCoef = static_cast<float>(-omega * timeExpFreq);
        p.velVelCoef = static_cast<float>(-timeExpFreq + expTerm);
    }
    return p;
}

void UpdateDampedSpringMotion(float& position, float& velocity, float equilibrium, const DampedSpringMotionParams& params) {
    const float oldPos = position - equilibrium;
    const float oldVel = velocity;
    position = oldPos * params.posPosCoef + oldVel * params.posVelCoef + equilibrium;
    velocity = oldPos * params.velPosCoef + oldVel * params.velVelCoef;
}
