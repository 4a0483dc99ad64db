#pragma once
// The platform's adaptive-performance control: a level source (0 = full quality, higher = the device
// asks for lighter work) and scalers that react when the level changes. This device keeps a fixed
// level; tests and device profiles may change it to exercise the scalers.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace engine {

class AdaptivePerformance {
public:
    static int currentLevel();
    // Raises levelChanged when the level differs; negative levels become 0.
    static void SetLevel(int level);
    static Event<int>& levelChanged();
};

enum class ScalerVisualImpact { Low, Medium, High };
enum class ScalerTarget { CPU = 1, GPU = 2, FillRate = 4 };

// Base of a scaler: follows the level source while enabled, within [0, maxLevel], and calls OnLevel
// whenever its own level changes. Derived scalers override the hooks, not OnEnable/OnDisable.
class AdaptivePerformanceScaler : public Behaviour {
public:
    ScalerVisualImpact visualImpact = ScalerVisualImpact::Low;
    ScalerTarget target = ScalerTarget::GPU;
    int maxLevel = 1;
    float minBound = 0;
    float maxBound = 1;

    int currentLevel() const { return current_level_; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnLevel() {}

private:
    void Follow(int source_level);

    int current_level_ = 0;
    EventHandle subscription_ = 0;
};

}  // namespace engine
