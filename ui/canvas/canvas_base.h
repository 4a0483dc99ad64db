#pragma once
// Base of the game's canvases: fits the canvas scaler's width/height match to the screen's shape.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_scaler.h"

namespace QuavGame::Ultilities {

// The match for a width/height aspect: wide screens and 3:2 match by height more, 16:10 a little,
// squarer screens by width. 1.7 and 1.6 are compared in double precision, so the float nearest 1.6
// (a 16:10 screen) counts as wider than 1.6.
float MatchForAspect(float aspect);

class CanvasBase : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;

    // The main camera's aspect, or the screen's when there is no main camera.
    void SetMatchScaleByScreen();

protected:
    void Awake() override;
};

}  // namespace QuavGame::Ultilities
