#include "platform/ui/event_system.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {
namespace {

template <class Handler>
bool Handles(const Component& component) {
    if (!dynamic_cast<const Handler*>(&component)) return false;
    const auto* b = dynamic_cast<const Behaviour*>(&component);
    return !b || b->isActiveAndEnabled();
}

// The first object from `start` upwards with an enabled handler of the kind.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (Handles<Handler>(*component)) return &t->gameObject();
    return nullptr;
}

// Calls every enabled handler of the kind on the object; handlers may destroy objects or add
// components meanwhile, so they are collected first and re-checked before each call.
template <class Handler, class F>
void Execute(const Ref<GameObject>& target, F&& call) {
    GameObject* object = target.get();
    if (!object) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->components())
        if (Handles<Handler>(*component)) handlers.emplace_back(component.get());
    for (const Ref<Component>& handler : handlers)
        if (Component* c = handler.get(); c && !c->IsDestroying() && Handles<Handler>(*c))
            call(*dynamic_cast<Handler*>(c));
}

GameObject* TopmostHit(Vector2 position) {
    const std::vector<Graphic*> hits = RaycastGraphics(position);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

PointerEventData DataOf(const PointerEvent& event, Vector2 pressPosition) {
    return {event.position, event.delta, event.id, pressPosition};
}

}  // namespace

EventSystem* EventSystem::current() { return FindObjectOfType<EventSystem>(); }

bool EventSystem::uiInputEnabled() { return Engine::Get().Service<UiInputRouter>().enabled; }

void EventSystem::SetUiInputEnabled(bool enabled) { Engine::Get().Service<UiInputRouter>().enabled = enabled; }

void EventSystem::Awake() { Engine::Get().Service<UiInputRouter>(); }

void UiInputRouter::OnInput() {
    const std::vector<PointerEvent> events = Input::pointerEvents();
    bool canvases_fresh = false;
    for (const PointerEvent& event : events) {
        // A handler may have switched UI input off (the press delay does), so ask for every event.
        const EventSystem* system = enabled ? EventSystem::current() : nullptr;
        if (!system) {
            // Off: nothing new is pressed or dragged, but a pointer already down is still let go.
            if (event.phase == PointerPhase::Ended) Up(event, false);
            continue;
        }
        if (!canvases_fresh) {
            Canvas::ForceUpdateCanvases();  // hit tests against the screen as it is now
            canvases_fresh = true;
        }
        Route(event, *system);
    }
}

void UiInputRouter::Route(const PointerEvent& event, const EventSystem& system) {
    switch (event.phase) {
        case PointerPhase::Began: Down(event); break;
        case PointerPhase::Moved: Move(event, system); break;
        case PointerPhase::Ended: Up(event, true); break;
    }
}

void UiInputRouter::Down(const PointerEvent& event) {
    GameObject* hit = TopmostHit(event.position);
    Press press;
    press.pressPosition = event.position;
    press.clickable = FindHandler<IPointerClickHandler>(hit);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    press.pressed = down ? down : press.clickable.get();
    press.draggable = FindHandler<IDragHandler>(hit);
    presses_[event.id] = press;
    const PointerEventData data = DataOf(event, press.pressPosition);
    Execute<IPointerDownHandler>(press.pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void UiInputRouter::Move(const PointerEvent& event, const EventSystem& system) {
    auto it = presses_.find(event.id);
    if (it == presses_.end()) return;
    Press& press = it->second;
    if (!press.draggable) return;
    const PointerEventData data = DataOf(event, press.pressPosition);
    if (!press.dragging) {
        if (Vector2::Distance(event.position, press.pressPosition) < system.pixelDragThreshold) return;
        press.dragging = true;
        Ref<GameObject> draggable = press.draggable;
        Execute<IBeginDragHandler>(draggable, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Dragging something else (a list under a button) releases the press without a click.
        if (press.pressed && press.pressed.get() != draggable.get()) {
            Ref<GameObject> pressed = press.pressed;
            press.pressed.reset();
            press.eligibleForClick = false;
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
        it = presses_.find(event.id);  // handlers may have cleared the presses
        if (it == presses_.end()) return;
    }
    Ref<GameObject> draggable = it->second.draggable;
    Execute<IDragHandler>(draggable, [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiInputRouter::Up(const PointerEvent& event, bool clicks) {
    auto it = presses_.find(event.id);
    if (it == presses_.end()) return;
    const Press press = it->second;
    presses_.erase(it);
    const PointerEventData data = DataOf(event, press.pressPosition);
    Execute<IPointerUpHandler>(press.pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (clicks && press.eligibleForClick && press.clickable &&
        FindHandler<IPointerClickHandler>(TopmostHit(event.position)) == press.clickable.get())
        Execute<IPointerClickHandler>(press.clickable, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (press.dragging) Execute<IEndDragHandler>(press.draggable, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine
