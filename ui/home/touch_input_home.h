#pragma once
// The full-screen touch surface. In the home scene a drag of more than 150 pixels turns into inspect
// mode (the free-look camera orbiting the car); wherever it sits, the finger's drag feeds the virtual
// cameras' "Mouse X" and "Mouse Y" axes while it is down. With the catalogue's test switch on, quick
// taps hide and show the whole canvas.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/math/vector2.h"
#include "platform/ui/pointer_handlers.h"

class TouchInputHome : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IDragHandler {
public:
    static constexpr float kInspectDragPixels = 150;
    static constexpr float kDoubleTapSeconds = 1;

    engine::Vector2 pressPos;
    int totalPress = 0;
    float TouchSensitivity_x = 10;
    float TouchSensitivity_y = 10;
    bool isPress = false;
    engine::Vector2 deltaPos;
    engine::RoutineHandle checkPressCour;

    // The axis source it installs (until it is gone).
    float HandleAxisInputDelegate(const std::string& axisName) const;
    void ToInpsectCar();

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

protected:
    void Start() override;

private:
    // In the home scene with inspect mode off, drags do not turn the camera.
    static bool HomeWithoutInspect();
    static void ToggleCanvas();
    engine::Routine IResetPresses();
};
