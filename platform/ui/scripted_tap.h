#pragma once
// Scripted taps for tests and session scripts: touch a UI element where a player would, so the event
// system decides what the finger hits, exactly as for a real touch.
#include <optional>
#include <string>

#include "platform/math/vector2.h"

namespace engine {

class RectTransform;

// The screen pixel at the centre of the rectangle, through its canvas's camera.
Vector2 ScreenPointOf(const RectTransform& rect);
// The same for the active object with that name (or path), where it is drawn this frame; none when
// no such object with a rectangle is active.
std::optional<Vector2> ScreenPointOf(const std::string& name);
// Injects a pointer down and up at the centre of the active object with that name (or path); they
// are delivered at the next frame's input step. False, with a warning, when no such object with a
// rectangle is active.
bool ScriptedTap(const std::string& name, int pointerId = 0);

}  // namespace engine
