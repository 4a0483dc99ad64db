#pragma once
// Sizes its own rectangle to what it holds (a text, or a layout group's line of children), per axis.
#include "platform/core/behaviour.h"
#include "platform/ui/layout_controller.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void FitToContent() override;
};

}  // namespace engine
