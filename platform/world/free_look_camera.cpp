#include "platform/world/free_look_camera.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/mathf.h"

namespace engine {

namespace {

// Share of the distance to the target left after the recentring time.
constexpr float kRecenteringResidual = 0.01f;

// Weights of the top, middle and bottom orbits at a Y axis value.
std::array<float, 3> OrbitWeights(float y) {
    y = Mathf::Clamp01(y);
    if (y <= 0.5f) return {0, y * 2, 1 - y * 2};
    return {y * 2 - 1, 2 - y * 2, 0};
}

// The point of segment a-b (in the radius-height plane) nearest to p, as a fraction along it.
float NearestOnSegment(const Orbit& a, const Orbit& b, float radius, float height) {
    const float dr = b.radius - a.radius;
    const float dh = b.height - a.height;
    const float length2 = dr * dr + dh * dh;
    if (length2 < 1e-12f) return 0;
    return Mathf::Clamp01(((radius - a.radius) * dr + (height - a.height) * dh) / length2);
}

float Distance2(const Orbit& o, float radius, float height) {
    return (o.radius - radius) * (o.radius - radius) + (o.height - height) * (o.height - height);
}

}  // namespace

FreeLookCamera::FreeLookCamera() {
    for (auto& noise : rig_noise_) noise = std::make_unique<CameraNoise>();
}

CameraNoise& FreeLookCamera::GetRigNoise(int rig) {
    if (rig < 0 || rig >= static_cast<int>(rig_noise_.size()))
        throw std::out_of_range("free-look rig index must be 0 (top), 1 (middle) or 2 (bottom)");
    return *rig_noise_[static_cast<size_t>(rig)];
}

Orbit FreeLookCamera::OrbitAt(float y) const {
    const std::array<float, 3> w = OrbitWeights(y);
    Orbit out;
    for (size_t i = 0; i < orbits.size(); ++i) {
        out.height += orbits[i].height * w[i];
        out.radius += orbits[i].radius * w[i];
    }
    return out;
}

Vector3 FreeLookCamera::OrbitOffset(float heading, float y, const Vector3& worldUp) const {
    const Orbit orbit = OrbitAt(y);
    return UpFrame(worldUp) * (Quaternion::Euler(0, heading, 0) * Vector3(0, orbit.height, -orbit.radius));
}

void FreeLookCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    if (const Transform* target = follow.get()) {
        const Vector3 offset = Quaternion::Inverse(UpFrame(world_up_)) * (position - target->position());
        const float radius = std::sqrt(offset.x * offset.x + offset.z * offset.z);
        if (radius > 1e-4f) {
            xAxis.value = std::atan2(-offset.x, -offset.z) * Mathf::Rad2Deg;
            xAxis.Validate();
        }
        const Orbit& top = orbits[kTopRig];
        const Orbit& middle = orbits[kMiddleRig];
        const Orbit& bottom = orbits[kBottomRig];
        const float low = NearestOnSegment(bottom, middle, radius, offset.y);
        const float high = NearestOnSegment(middle, top, radius, offset.y);
        const Orbit onLow = OrbitAt(low * 0.5f);
        const Orbit onHigh = OrbitAt(0.5f + high * 0.5f);
        yAxis.value = Distance2(onLow, radius, offset.y) <= Distance2(onHigh, radius, offset.y) ? low * 0.5f
                                                                                              : 0.5f + high * 0.5f;
        yAxis.Validate();
    }
    transform().SetPositionAndRotation(position, rotation);
    SetStateFromTransform();
}

void FreeLookCamera::UpdateState(const Vector3& worldUp, float deltaTime, bool live) {
    world_up_ = worldUp;
    if (const Animator* anim = animator())
        if (const std::optional<float> fieldOfView = anim->stateValue()) lens.fieldOfView = *fieldOfView;
    if (live && deltaTime > 0) UpdateAxes(deltaTime);
    xAxis.Validate();
    yAxis.Validate();

    Vector3 position = transform().position();
    if (const Transform* target = follow.get())
        position = target->position() + OrbitOffset(xAxis.value, yAxis.value, worldUp);
    transform().SetPositionAndRotation(position, AimRotation(position, worldUp));

    Vector3 positionOffset, rotationOffset;
    AdvanceNoise(deltaTime, positionOffset, rotationOffset);
    SetStateFromTransform(positionOffset, rotationOffset);
}

void FreeLookCamera::UpdateAxes(float deltaTime) {
    const bool movedX = xAxis.Update(deltaTime);
    const bool movedY = yAxis.Update(deltaTime);
    if (movedX || movedY) {
        seconds_without_input_ = 0;
        return;
    }
    seconds_without_input_ += deltaTime;
    Recentre(deltaTime);
}

void FreeLookCamera::Recentre(float deltaTime) {
    const Transform* target = follow.get();
    if (!recenterToTargetHeading.enabled || !target) return;
    if (seconds_without_input_ < recenterToTargetHeading.waitTime) return;
    const std::optional<float> heading = Heading(*target, world_up_);
    if (!heading) return;
    const float delta = Mathf::DeltaAngle(xAxis.value, *heading);
    const float time = recenterToTargetHeading.recenteringTime;
    // Exponential approach: frame-rate independent, kRecenteringResidual of the gap left after `time`.
    const float share = time > 0 ? 1.0f - std::pow(kRecenteringResidual, deltaTime / time) : 1.0f;
    xAxis.value += delta * share;
    xAxis.Validate();
}

void FreeLookCamera::AdvanceNoise(float deltaTime, Vector3& positionOffset, Vector3& rotationOffset) {
    const std::array<float, 3> w = OrbitWeights(yAxis.value);
    positionOffset = {};
    rotationOffset = {};
    for (size_t i = 0; i < rig_noise_.size(); ++i) {
        rig_noise_[i]->Advance(deltaTime);
        positionOffset += rig_noise_[i]->positionOffset() * w[i];
        rotationOffset += rig_noise_[i]->rotationOffset() * w[i];
    }
}

}  // namespace engine
