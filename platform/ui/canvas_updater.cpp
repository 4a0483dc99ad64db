#include "platform/ui/canvas_updater.h"

#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/layout_rebuilder.h"

namespace engine {

void CanvasUpdater::Add(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void CanvasUpdater::UpdateAll() {
    // By index: a layout pass may wake a new canvas, which joins the end of the list.
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i].get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        canvas->Refresh();
        LayoutRebuilder::UpdateLayout(canvas->rectTransform());
    }
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
}

}  // namespace engine
