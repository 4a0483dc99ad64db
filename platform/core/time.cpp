#include "platform/core/time.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {

namespace {
const Clock& C() { return Engine::Get().clock(); }
}  // namespace

float Time::deltaTime() { return C().in_fixed_step ? C().fixed_delta : C().delta; }
float Time::unscaledDeltaTime() { return C().in_fixed_step ? C().fixed_delta : C().unscaled_delta; }
float Time::smoothDeltaTime() { return C().smooth_delta; }
float Time::fixedDeltaTime() { return C().fixed_delta; }
float Time::fixedUnscaledDeltaTime() { return C().fixed_delta; }
float Time::time() { return static_cast<float>(C().in_fixed_step ? C().fixed : C().game); }
float Time::unscaledTime() { return static_cast<float>(C().unscaled); }
float Time::fixedTime() { return static_cast<float>(C().fixed); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().real); }
double Time::timeAsDouble() { return C().in_fixed_step ? C().fixed : C().game; }
double Time::unscaledTimeAsDouble() { return C().unscaled; }
double Time::realtimeSinceStartupAsDouble() { return C().real; }
int64_t Time::frameCount() { return C().frame; }
float Time::timeScale() { return C().time_scale; }
void Time::SetTimeScale(float scale) { Engine::Get().clock().time_scale = std::clamp(scale, 0.0f, 100.0f); }
float Time::maximumDeltaTime() { return C().maximum_delta; }
void Time::SetMaximumDeltaTime(float seconds) { Engine::Get().clock().maximum_delta = std::max(seconds, 0.0001f); }
bool Time::inFixedTimeStep() { return C().in_fixed_step; }

}  // namespace engine
