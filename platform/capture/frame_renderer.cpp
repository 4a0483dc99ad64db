#include "platform/capture/frame_renderer.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "platform/capture/canvas_quads.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/gpu_context.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_drawer.h"
#include "platform/render/screen.h"
#include "platform/render/screen_quads.h"
#include "platform/ui/canvas.h"

namespace engine {
namespace {

// The drawers' shaders, compiled once with the context.
struct Drawers {
    SceneDrawer scene;
    QuadDrawer quads;
};

Result<Drawers*> AcquireDrawers() {
    auto context = GpuContext::Acquire();
    if (!context) return Result<Drawers*>::Fail(context.error());
    static Drawers drawers;
    return &drawers;
}

// One frame being drawn: the target, the textures it uploaded and the canvases to place.
class Frame {
public:
    Frame(Drawers& drawers, int width, int height) : drawers_(drawers), target_(width, height) {
        target_.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (Canvas* canvas : FindObjectsOfType<Canvas>())
            if (canvas->isRootCanvas() && !canvas->gameObject().IsDestroying()) canvases_.push_back(canvas);
        // Back to front: by sorting order, ties in scene order.
        std::ranges::stable_sort(canvases_, {}, [](const Canvas* canvas) { return canvas->sortingOrder(); });
    }

    void DrawCameraWithStack(const Camera& camera) {
        DrawCamera(camera);
        if (camera.renderType != CameraRenderType::Base) return;
        for (const Ref<Camera>& overlay : camera.cameraStack())
            if (overlay && overlay->isActiveAndEnabled()) DrawCamera(*overlay);
    }

    // Canvases with no camera to be placed on sit over everything, in screen pixels.
    void DrawOverlayCanvases() {
        const float sx = static_cast<float>(target_.width()) / static_cast<float>(Screen::width());
        const float sy = static_cast<float>(target_.height()) / static_cast<float>(Screen::height());
        for (const Canvas* canvas : canvases_)
            if (!canvas->eventCamera())
                DrawCanvas(*canvas, [sx, sy](const Vector3& p) { return Vector2{p.x * sx, p.y * sy}; });
    }

    std::shared_ptr<Texture2D> Read() const { return target_.ReadPixels(); }

private:
    void DrawCamera(const Camera& camera) {
        const float w = static_cast<float>(target_.width()), h = static_cast<float>(target_.height());
        drawers_.scene.Draw(camera, w / h, textures_);
        for (const Canvas* canvas : canvases_)
            if (canvas->eventCamera() == &camera)
                DrawCanvas(*canvas, [&camera, w, h](const Vector3& p) {
                    const Vector3 v = camera.WorldToViewportPoint(p);
                    return Vector2{v.x * w, v.y * h};
                });
    }

    void DrawCanvas(const Canvas& canvas, const CanvasProjection& project) {
        if (!canvas.isActiveAndEnabled()) return;
        drawers_.quads.Draw(CanvasQuads(canvas, project), target_.width(), target_.height(), textures_);
    }

    Drawers& drawers_;
    RenderTarget target_;
    GpuTextures textures_;
    std::vector<Canvas*> canvases_;
};

template <class Draw>
Picture Render(int width, int height, Draw&& draw) {
    auto drawers = AcquireDrawers();
    if (!drawers) return Picture::Fail(drawers.error());
    try {
        Frame frame(**drawers, width, height);
        draw(frame);
        return frame.Read();
    } catch (const std::exception& e) {
        return Picture::Fail(e.what());
    }
}

}  // namespace

Picture RenderCamera(const Camera& camera, int width, int height) {
    return Render(width, height, [&](Frame& frame) { frame.DrawCameraWithStack(camera); });
}

Picture RenderScreen(int width, int height) {
    return Render(width, height, [](Frame& frame) {
        std::vector<Camera*> cameras;
        for (Camera* camera : FindObjectsOfType<Camera>())
            if (camera->enabled() && camera->renderType == CameraRenderType::Base) cameras.push_back(camera);
        std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->depth; });
        for (const Camera* camera : cameras) frame.DrawCameraWithStack(*camera);
        frame.DrawOverlayCanvases();
    });
}

}  // namespace engine
