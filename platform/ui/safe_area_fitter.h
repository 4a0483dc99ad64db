#pragma once
// Stretches its rectangle over the screen's safe area (clear of notches and rounded corners). Meant
// for a direct child of a root canvas, whose rectangle is the whole screen. It acts when enabled and
// whenever the screen or its safe area changes.
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/math/rect.h"
#include "platform/ui/layout_controller.h"

namespace engine {

class SafeAreaFitter : public Behaviour, public ILayoutController {
public:
    void FitToParent() override;
    void SetDirty() override { applied_.reset(); }
    void OnEnable() override;

private:
    struct Inputs {
        Rect safeArea;
        int width, height;
        bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> applied_;
};

}  // namespace engine
