#pragma once
// What a root canvas shows, as flat quads in target pixels, back to front: every enabled image, raw
// image and text on an active object under it, tinted by its colour with its alpha times the opacity
// the canvas groups above it leave. Text is rasterised to fit its rectangle.
#include <functional>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/render/screen_quads.h"

namespace engine {

class Canvas;

// Where a point of the canvas's world space lands on the target, in pixels from the bottom-left.
using CanvasProjection = std::function<Vector2(const Vector3&)>;

std::vector<ScreenQuad> CanvasQuads(const Canvas& root, const CanvasProjection& project);

}  // namespace engine
