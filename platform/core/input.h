#pragma once
// Input as the game reads it: keys, named axes, pointers (touches or the mouse). The host or a test
// script injects events at any time; they are delivered at the input step of the next frame, so each
// frame sees one consistent state.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/math/vector2.h"

namespace engine {

enum class KeyCode { None, W, A, S, D, Q, E, R, F, Space, LeftShift, Escape, Return, UpArrow, DownArrow, LeftArrow, RightArrow, N };

enum class PointerPhase { Began, Moved, Ended };

struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vector2 position;
    Vector2 delta;  // pixels moved since the pointer's previous event
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    PointerPhase phase = PointerPhase::Began;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A named axis in [-1, 1] ("Horizontal", "Vertical", "Mouse X"...); 0 when nobody set it.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }

    static int touchCount();
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    // The pointer events of this frame, in the order they happened.
    static const std::vector<PointerEvent>& pointerEvents();

    // Injection (thread-safe): delivered at the next frame's input step.
    static void InjectKey(KeyCode key, bool down);
    static void InjectAxis(const std::string& name, float value);
    static void InjectPointer(int id, PointerPhase phase, Vector2 position);
};

// The engine's per-frame input state.
class InputState {
public:
    void BeginFrame();
    void InjectKey(KeyCode key, bool down);
    void InjectAxis(const std::string& name, float value);
    void InjectPointer(int id, PointerPhase phase, Vector2 position);

    bool Key(KeyCode k) const { return held_.count(k) != 0; }
    bool KeyDown(KeyCode k) const { return down_.count(k) != 0; }
    bool KeyUp(KeyCode k) const { return up_.count(k) != 0; }
    float Axis(const std::string& name) const;
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }
    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 mousePosition() const { return mouse_; }
    bool multiTouch = true;

private:
    struct Pending {
        enum Kind { Key, Axis, Pointer } kind;
        KeyCode key;
        bool down;
        std::string axis;
        float value;
        PointerEvent pointer;
    };
    std::mutex mutex_;
    std::vector<Pending> pending_;
    std::set<KeyCode> held_, down_, up_;
    std::map<std::string, float> axes_;
    std::map<int, Vector2> pointers_;  // pointers that are down, by id
    std::vector<PointerEvent> events_;
    std::vector<Touch> touches_;
    Vector2 mouse_;
};

}  // namespace engine
