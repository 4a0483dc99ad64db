#pragma once
// Delivers the frame's pointer events to the UI. Input reaches UI elements only while an enabled
// EventSystem sits on an active object and the global UI input switch is on. While input is off (the
// game deactivates the object for a moment after every button press, or the switch is off) nothing
// new is pressed, moved or clicked, but a pointer that went down before is still released: its up
// (and end of drag) arrive, without a click, so a held control never sticks.
#include <map>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

namespace engine {

class GameObject;
struct PointerEvent;

class EventSystem : public Behaviour {
public:
    // Pixels a pointer must move from where it went down before a drag begins.
    float pixelDragThreshold = 10;

    // The first enabled event system on an active object, or null.
    static EventSystem* current();
    static bool uiInputEnabled();
    static void SetUiInputEnabled(bool enabled);

    void Awake() override;
};

// The engine service behind EventSystem: in the input step it routes each pointer event to the
// topmost UI element under it.
class UiInputRouter : public EngineService {
public:
    void OnInput() override;
    bool enabled = true;

private:
    struct Press {
        Ref<GameObject> pressed;  // took the pointer down (or only clicks)
        Ref<GameObject> clickable;
        Ref<GameObject> draggable;
        Vector2 pressPosition;
        bool dragging = false;
        bool eligibleForClick = true;
    };
    void Route(const PointerEvent& event, const EventSystem& system);
    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event, const EventSystem& system);
    // The up of a tracked pointer; while input is off it is no click.
    void Up(const PointerEvent& event, bool clicks);

    std::map<int, Press> presses_;
};

}  // namespace engine
