#pragma once
// Easing curves of the tweening library. The numbering is fixed: data tables and editor records
// store an ease as its integer value.
namespace engine {

enum class Ease : int {
    Unset = 0,  // behaves as OutQuad, the library's default
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

// Eased progress for a raw progress t in [0, 1]. Every ease gives exactly 0 at t = 0 and exactly 1 at
// t = 1; Back and Elastic overshoot in between. A value outside the enumeration (a bad data entry)
// behaves as Unset.
float EaseProgress(Ease ease, float t);

}  // namespace engine
