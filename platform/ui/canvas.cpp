#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/math_constants.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/canvas_updater.h"

namespace engine {
namespace {

bool Near(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

Canvas* EnabledCanvasOn(const GameObject& object) {
    for (Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas->enabled()) return canvas;
    return nullptr;
}

}  // namespace

Canvas* CanvasOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* canvas = EnabledCanvasOn(t->gameObject())) return canvas;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (EnabledCanvasOn(t->gameObject())) return false;
    return true;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* canvas = EnabledCanvasOn(t->gameObject())) root = canvas;
    return *root;
}

int Canvas::sortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sorting_order_;
    return rootCanvas().sorting_order_;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (const auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->enabled()) return scaler->ScaleFactor();
    return root.scale_factor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (factor > 0) scale_factor_ = factor;
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.get() : nullptr;
}

void Canvas::Awake() {
    RectTransformOf(gameObject());
    Engine::Get().Service<CanvasUpdater>().Add(*this);  // the per-frame canvas and layout update
}

void Canvas::OnEnable() { Refresh(); }

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    RectTransform& rt = rectTransform();
    const float scale = scaleFactor();
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const Vector2 size{width / scale, height / scale};
    if (rt.anchorMin() != Vector2::zero() || rt.anchorMax() != Vector2::zero()) rt.SetAnchors({}, {});
    if (rt.pivot() != Vector2(0.5f, 0.5f)) rt.SetPivot({0.5f, 0.5f});
    if (rt.sizeDelta() != size) rt.SetSizeDelta(size);

    Vector3 position{width / 2, height / 2, 0};
    Quaternion rotation;
    float world_scale = scale;
    if (Camera* camera = eventCamera()) {
        // The plane fills the camera's view at planeDistance.
        const float view_height = 2 * planeDistance * std::tan(camera->fieldOfView() * kDeg2Rad * 0.5f);
        world_scale = view_height / size.y;
        position = camera->transform().position() + camera->transform().forward() * planeDistance;
        rotation = camera->transform().rotation();
    }
    if (!Near(rt.position(), position)) rt.SetPosition(position);
    if (Quaternion::Angle(rt.rotation(), rotation) > 1e-4f) rt.SetRotation(rotation);
    const Vector3 parent_scale = rt.parent() ? rt.parent()->lossyScale() : Vector3::one();
    const auto divide = [](float s, float p) { return p != 0 ? s / p : s; };
    const Vector3 local_scale{divide(world_scale, parent_scale.x), divide(world_scale, parent_scale.y),
                              divide(world_scale, parent_scale.z)};
    if (!Near(rt.localScale(), local_scale)) rt.SetLocalScale(local_scale);
}

void Canvas::ForceUpdateCanvases() { Engine::Get().Service<CanvasUpdater>().UpdateAll(); }

}  // namespace engine
