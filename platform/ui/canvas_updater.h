#pragma once
// Keeps every canvas placed over the current screen and its layout rebuilt, once per frame after
// LateUpdate. Canvases start it when they wake.
#include "platform/core/engine.h"

namespace engine {

class CanvasUpdater : public EngineService {
public:
    void OnLateFrame() override;
};

}  // namespace engine
