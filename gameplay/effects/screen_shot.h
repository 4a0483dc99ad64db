#pragma once
// A developer's screen photographer: a capture of the whole screen, or one per child of its object,
// each shown alone. Captures go to the persistent data folder.
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

class ScreenShot : public engine::Behaviour {
public:
    // Saves a screen capture as "SomeLevel.png".
    void CaptureScreenShot();
    // Shows each child in turn (the one before it hidden), waits 0.65 s of game time, saves a capture
    // named after the child, waits 0.1 s; the last child stays shown.
    void CaptureScreenShotVehicles();

private:
    engine::Routine PhotographChildren();
};
