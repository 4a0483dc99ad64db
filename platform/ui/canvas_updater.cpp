#include "platform/ui/canvas_updater.h"

#include "platform/ui/canvas.h"

namespace engine {

void CanvasUpdater::OnLateFrame() { Canvas::ForceUpdateCanvases(); }

}  // namespace engine
