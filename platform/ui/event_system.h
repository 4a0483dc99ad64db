#pragma once
// Delivers the frame's pointer events to the UI. Input reaches UI elements only while an enabled
// EventSystem sits on an active object and the global UI input switch is on; deactivating the object
// (as the game does for a moment after every button press) or turning the switch off drops pointers
// that are down, without further events for them.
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
    void Up(const PointerEvent& event);

    std::map<int, Press> presses_;
};

}  // namespace engine
