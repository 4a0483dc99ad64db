#pragma once
// The root of a UI tree. A root canvas covers the screen: drawn straight onto it (overlay), or through
// a camera on a plane planeDistance in front of it. Its rectangle is the screen size divided by the
// scale factor (from a CanvasScaler on the same object when there is one). Nested canvases only
// group their subtree, optionally with a sorting order of their own.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    // A nested canvas uses its own sorting order only with this set; otherwise its root's.
    bool overrideSorting = false;

    int sortingOrder() const;
    void SetSortingOrder(int order) { sorting_order_ = order; }

    bool isRootCanvas() const;
    // The outermost enabled canvas above (or this one).
    const Canvas& rootCanvas() const;
    // Units of the canvas per screen pixel, the root's for nested canvases.
    float scaleFactor() const;
    // Used when the object has no CanvasScaler.
    void SetScaleFactor(float factor);
    // The camera that turns screen points into this canvas's space; null for overlay canvases (and
    // camera canvases without a camera, which behave as overlays).
    Camera* eventCamera() const;
    RectTransform& rectTransform() const { return RectTransformOf(gameObject()); }

    // Places and sizes a root canvas over the screen now; nested canvases have nothing to do.
    void Refresh();
    // Refreshes every root canvas and updates its layout. Runs each frame after LateUpdate and before
    // pointer events are routed.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;

private:
    int sorting_order_ = 0;
    float scale_factor_ = 1;
};

// The nearest enabled canvas on the object or above it, or null.
Canvas* CanvasOf(const GameObject& object);

}  // namespace engine
