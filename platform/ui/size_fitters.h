#pragma once
// The two fitters that size their own rectangle.
// ContentSizeFitter: sizes the rectangle to what it holds (a text, or a layout group's line of
// children), per axis.
// AspectRatioFitter: keeps the rectangle at a width-to-height ratio: one side follows the other, or
// the rectangle fits inside (or covers) its parent, centred. Fitting to the parent happens when the
// mode, the ratio or the parent's size changes.
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/math/vector2.h"
#include "platform/ui/layout_controller.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void FitToContent() override;
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter : public Behaviour, public ILayoutController {
public:
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio() const { return aspect_ratio_; }
    // Kept at 0.001 or more.
    void SetAspectRatio(float ratio);

    void FitToContent() override;
    void FitToParent() override;
    void SetDirty() override { fitted_.reset(); }

private:
    struct Inputs {
        AspectMode mode;
        float ratio;
        Vector2 parentSize;
        bool operator==(const Inputs&) const = default;
    };
    float aspect_ratio_ = 1;
    std::optional<Inputs> fitted_;
};

}  // namespace engine
