#include "platform/render/adaptive_performance.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {
namespace {

struct PerformanceLevel : EngineService {
    int level = 0;
    Event<int> changed;
};

PerformanceLevel& State() { return Engine::Get().Service<PerformanceLevel>(); }

}  // namespace

int AdaptivePerformance::currentLevel() { return State().level; }

void AdaptivePerformance::SetLevel(int level) {
    level = std::max(level, 0);
    PerformanceLevel& state = State();
    if (level == state.level) return;
    state.level = level;
    state.changed.Invoke(level);
}

Event<int>& AdaptivePerformance::levelChanged() { return State().changed; }

void AdaptivePerformanceScaler::OnEnable() {
    subscription_ = AdaptivePerformance::levelChanged().Subscribe(*this, [this](int level) { Follow(level); });
    OnEnabled();
    Follow(AdaptivePerformance::currentLevel());
}

void AdaptivePerformanceScaler::OnDisable() {
    AdaptivePerformance::levelChanged().Unsubscribe(subscription_);
    subscription_ = 0;
    OnDisabled();
}

void AdaptivePerformanceScaler::Follow(int source_level) {
    const int level = std::clamp(source_level, 0, std::max(maxLevel, 0));
    if (level == current_level_) return;
    current_level_ = level;
    OnLevel();
}

}  // namespace engine
