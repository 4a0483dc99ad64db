#include "platform/world/virtual_camera.h"

namespace engine {

CameraNoise& VirtualCamera::AddNoise() {
    if (!noise_) noise_ = std::make_unique<CameraNoise>();
    return *noise_;
}

void VirtualCamera::UpdateState(const Vector3& worldUp, float deltaTime, bool /*live*/) {
    Vector3 position = transform().position();
    if (const Transform* target = follow.get()) {
        const float heading = Heading(*target, worldUp).value_or(0.0f);
        position = target->position() + UpFrame(worldUp) * (Quaternion::Euler(0, heading, 0) * followOffset);
    }
    transform().SetPositionAndRotation(position, AimRotation(position, worldUp));
    if (noise_) {
        noise_->Advance(deltaTime);
        SetStateFromTransform(noise_->positionOffset(), noise_->rotationOffset());
    } else {
        SetStateFromTransform();
    }
}

}  // namespace engine
