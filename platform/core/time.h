#pragma once
// The engine's clocks, read by game code. Game time follows the time scale; real time does not.
#include <cstdint>

namespace engine {

class Time {
public:
    // Inside a fixed step these read the fixed step values, as game code expects.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartupAsDouble();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
};

struct Clock {
    double real = 0;           // real time since start-up
    double unscaled = 0;       // sum of capped frame deltas
    double game = 0;           // sum of scaled deltas
    double fixed = 0;          // game time of the last fixed step
    float delta = 0;           // scaled, capped
    float unscaled_delta = 0;  // capped
    float smooth_delta = 0;
    float fixed_delta = 0.02f;
    float time_scale = 1;
    float maximum_delta = 1.0f / 3.0f;
    int64_t frame = 0;
    bool in_fixed_step = false;
};

}  // namespace engine
