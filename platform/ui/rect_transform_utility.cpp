#include "platform/ui/rect_transform_utility.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    return camera ? ToVector2(camera->WorldToScreenPoint(world)) : ToVector2(world);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    const Vector3 plane_point = rect.position();
    const Vector3 normal = rect.forward();
    // Overlay canvases are looked at straight along +Z from in front of the rectangle.
    const Ray ray = camera ? camera->ScreenPointToRay(screen)
                           : Ray({screen.x, screen.y, plane_point.z - 1000}, Vector3::forward());
    const float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(plane_point - ray.origin, normal) / facing;
    if (distance < 0) return false;
    world = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = ToVector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
