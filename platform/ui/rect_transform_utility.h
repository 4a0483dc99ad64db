#pragma once
// Conversions between screen pixels and UI rectangles. The camera is the canvas's event camera:
// null for overlay canvases, whose world space is the screen's pixels.
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // Where the screen point meets the rectangle's plane, in world space; false when the plane is
    // edge-on to the view or behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    // The same point in the rectangle's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
};

}  // namespace engine
