#include "platform/world/camera_brain.h"

#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/world/camera_service.h"

namespace engine {

Vector3 CameraBrain::worldUp() const {
    if (!worldUpOverride) return Vector3::up();
    const Vector3 up = worldUpOverride->up();
    return up.SqrMagnitude() < 1e-8f ? Vector3::up() : up.Normalized();
}

VirtualCameraBase* CameraBrain::ChooseLiveCamera() {
    VirtualCameraBase* next = Engine::Get().Service<CameraService>().HighestPriorityCamera();
    if (next != active_.get()) {
        blending_ = had_camera_ && next && blendTime > 0;
        if (blending_) {
            blend_elapsed_ = 0;
            blend_from_.position = transform().position();
            blend_from_.rotation = transform().rotation();
            const Camera* camera = GetComponent<Camera>();
            blend_from_.fieldOfView = camera ? camera->fieldOfView() : next->state().fieldOfView;
        }
        active_ = next;
    }
    return next;
}

void CameraBrain::ApplyLiveCamera(float deltaTime) {
    VirtualCameraBase* live = active_.get();
    if (!live) return;  // nothing to show: the main camera stays where it is
    had_camera_ = true;
    CameraState target = live->state();
    if (blending_) {
        blend_elapsed_ += deltaTime;
        const float t = Mathf::SmoothStep(0, 1, blend_elapsed_ / blendTime);
        target.position = Vector3::Lerp(blend_from_.position, target.position, t);
        target.rotation = Quaternion::Slerp(blend_from_.rotation, target.rotation, t);
        target.fieldOfView = Mathf::Lerp(blend_from_.fieldOfView, target.fieldOfView, t);
        if (blend_elapsed_ >= blendTime) blending_ = false;
    }
    Show(target);
}

void CameraBrain::Show(const CameraState& state) {
    transform().SetPositionAndRotation(state.position, state.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(state.fieldOfView);
}

void CameraBrain::OnEnable() { Engine::Get().Service<CameraService>().Register(*this); }

void CameraBrain::OnDisable() {
    if (auto* service = Engine::Get().FindService<CameraService>()) service->Unregister(*this);
}

}  // namespace engine
