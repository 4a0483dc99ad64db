#include "platform/world/virtual_camera_base.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/world/camera_service.h"

namespace engine {

void VirtualCameraBase::UpdateCamera(const Vector3& worldUp, float deltaTime, bool live) {
    live_ = live;
    UpdateState(worldUp, deltaTime, live);
}

void VirtualCameraBase::OnEnable() {
    activation_stamp_ = Engine::Get().Service<CameraService>().Register(*this);
    SetStateFromTransform();
}

void VirtualCameraBase::OnDisable() {
    live_ = false;
    if (auto* service = Engine::Get().FindService<CameraService>()) service->Unregister(*this);
}

void VirtualCameraBase::SetStateFromTransform(const Vector3& positionOffset, const Vector3& rotationOffset) {
    const Quaternion rotation = transform().rotation();
    state_.position = transform().position() + rotation * positionOffset;
    state_.rotation = rotation * Quaternion::Euler(rotationOffset);
    state_.fieldOfView = lens.fieldOfView;
}

Quaternion VirtualCameraBase::AimRotation(const Vector3& from, const Vector3& worldUp) const {
    const Transform* aim = lookAt ? lookAt.get() : follow.get();
    if (!aim) return transform().rotation();
    const Vector3 direction = aim->position() - from;
    if (direction.SqrMagnitude() < 1e-8f) return transform().rotation();
    return Quaternion::LookRotation(direction, worldUp);
}

std::optional<float> VirtualCameraBase::Heading(const Transform& target, const Vector3& worldUp) {
    const Vector3 forward = Quaternion::Inverse(UpFrame(worldUp)) * target.forward();
    if (forward.x * forward.x + forward.z * forward.z < 1e-8f) return std::nullopt;
    return std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
}

Quaternion VirtualCameraBase::UpFrame(const Vector3& worldUp) {
    return Quaternion::FromToRotation(Vector3::up(), worldUp);
}

}  // namespace engine
