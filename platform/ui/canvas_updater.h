#pragma once
// Keeps every canvas placed over the current screen and its layout rebuilt, once per frame after
// LateUpdate. Canvases join it when they wake, so a frame walks the canvases, not every object.
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace engine {

class Canvas;

class CanvasUpdater : public EngineService {
public:
    void Add(Canvas& canvas);
    // Places and lays out each active, enabled root canvas; forgets the destroyed ones.
    void UpdateAll();
    void OnLateFrame() override { UpdateAll(); }

private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
