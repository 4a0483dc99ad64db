#pragma once
// What the UI event system tells components about a pointer (a finger or the mouse). A component
// receives an event by implementing the handler; the event goes to the first object, from the one
// hit upwards, that has a handler for it, and there to every enabled handler on that object.
#include "platform/math/vector2.h"

namespace engine {

struct PointerEventData {
    Vector2 position;       // screen pixels from the bottom-left corner
    Vector2 delta;          // pixels moved since the pointer's previous event
    int pointerId = 0;
    Vector2 pressPosition;  // where the pointer went down
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Raised on release over the object that took the press, unless a drag of another object began.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Drags begin once the pointer has moved the event system's threshold from where it went down.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
