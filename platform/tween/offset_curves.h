#pragma once
// The offset shapes of punch and shake tweens, as functions of the eased progress (0 to 1). Both
// start and end at a zero offset, so the target comes back exactly to where it started.
#include <vector>

#include "platform/core/random.h"
#include "platform/math/vector3.h"

namespace engine::detail {

// A punch: swings around the start, the first towards `punch` at full size, each later one smaller
// (linearly), the backward swings scaled by the elasticity (0: never behind the start, 1: as far).
class PunchCurve {
public:
    // vibrato: swings per second of the tween's duration (at least one swing).
    PunchCurve(Vector3 punch, float duration, int vibrato, float elasticity);
    Vector3 At(float t) const;
    int swings() const { return swings_; }

private:
    Vector3 punch_;
    int swings_;
    float elasticity_;
};

// A shake: straight moves through random points, each roughly opposite the previous one (turned by
// up to `randomness` degrees, in any direction: full randomness), per axis within `strength`; with
// fadeOut the points shrink linearly towards the end. The last point is the start.
class ShakePath {
public:
    // vibrato: points per second of the tween's duration (at least two).
    ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut, Random& random);
    Vector3 At(float t) const;
    const std::vector<Vector3>& points() const { return points_; }

private:
    std::vector<Vector3> points_;  // the offsets passed through after the zero start
};

}  // namespace engine::detail
