#pragma once
// Pointer hits on UI graphics. A canvas takes pointer events only with a GraphicRaycaster on its
// object; then each of its graphics that is a raycast target, under the point and not in a canvas
// group that lets raycasts through, is hit.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/vector2.h"

namespace engine {

class Graphic;

class GraphicRaycaster : public Behaviour {};

// Every graphic hit at the screen point, topmost first: overlay canvases above camera canvases, then
// higher sorting orders, then later in the hierarchy (later siblings draw on top).
std::vector<Graphic*> RaycastGraphics(Vector2 screenPoint);

}  // namespace engine
