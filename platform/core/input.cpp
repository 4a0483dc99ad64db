#include "platform/core/input.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {

namespace {
InputState& S() { return Engine::Get().input(); }
}  // namespace

bool Input::GetKey(KeyCode key) { return S().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return S().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().KeyUp(key); }
float Input::GetAxis(const std::string& name) { return S().Axis(name); }
int Input::touchCount() { return static_cast<int>(S().touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& t = S().touches();
    if (index < 0 || static_cast<size_t>(index) >= t.size()) return {};
    return t[static_cast<size_t>(index)];
}
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
Vector2 Input::mousePosition() { return S().mousePosition(); }
bool Input::GetMouseButton(int button) { return button == 0 && !S().touches().empty(); }
const std::vector<PointerEvent>& Input::pointerEvents() { return S().pointerEvents(); }
void Input::InjectKey(KeyCode key, bool down) { S().InjectKey(key, down); }
void Input::InjectAxis(const std::string& name, float value) { S().InjectAxis(name, value); }
void Input::InjectPointer(int id, PointerPhase phase, Vector2 position) { S().InjectPointer(id, phase, position); }

void InputState::InjectKey(KeyCode key, bool down) {
    std::lock_guard lock(mutex_);
    pending_.push_back(Pending{Pending::Key, key, down, {}, 0, {}});
}

void InputState::InjectAxis(const std::string& name, float value) {
    std::lock_guard lock(mutex_);
    pending_.push_back(Pending{Pending::Axis, KeyCode::None, false, name, std::clamp(value, -1.0f, 1.0f), {}});
}

void InputState::InjectPointer(int id, PointerPhase phase, Vector2 position) {
    std::lock_guard lock(mutex_);
    PointerEvent e;
    e.id = id;
    e.phase = phase;
    e.position = position;
    pending_.push_back(Pending{Pending::Pointer, KeyCode::None, false, {}, 0, e});
}

float InputState::Axis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void InputState::BeginFrame() {
    std::vector<Pending> pending;
    {
        std::lock_guard lock(mutex_);
        pending.swap(pending_);
    }
    down_.clear();
    up_.clear();
    events_.clear();
    // Touches that ended last frame are gone; the rest carry over as stationary moves.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == PointerPhase::Ended; });
    for (auto& t : touches_) {
        t.phase = PointerPhase::Moved;
        t.deltaPosition = {};
    }
    for (auto& p : pending) {
        switch (p.kind) {
            case Pending::Key:
                if (p.down) {
                    if (held_.insert(p.key).second) down_.insert(p.key);
                } else if (held_.erase(p.key)) {
                    up_.insert(p.key);
                }
                break;
            case Pending::Axis: axes_[p.axis] = p.value; break;
            case Pending::Pointer: {
                PointerEvent e = p.pointer;
                auto it = pointers_.find(e.id);
                if (e.phase == PointerPhase::Began) {
                    if (!multiTouch && !pointers_.empty() && it == pointers_.end()) break;
                    pointers_[e.id] = e.position;
                } else if (it == pointers_.end()) {
                    break;  // a move or release of a pointer that never went down
                } else {
                    e.delta = e.position - it->second;
                    if (e.phase == PointerPhase::Ended) {
                        pointers_.erase(it);
                    } else {
                        it->second = e.position;
                    }
                }
                mouse_ = e.position;
                events_.push_back(e);
                auto touch = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
                if (touch == touches_.end()) {
                    touches_.push_back(Touch{e.id, e.position, e.delta, e.phase});
                } else {
                    touch->position = e.position;
                    touch->deltaPosition = touch->deltaPosition + e.delta;
                    touch->phase = e.phase == PointerPhase::Moved && touch->phase == PointerPhase::Began ? PointerPhase::Began : e.phase;
                }
                break;
            }
        }
    }
}

}  // namespace engine
