#pragma once
// What every virtual camera shares: a priority, follow and look-at targets, a lens, and the pose it
// asks of the main camera this frame (its state). A camera is a candidate while it is enabled on an
// active object; a brain makes the candidate with the highest priority live (on a tie, the one
// enabled last) and moves the main camera to its state.
//
// Every enabled camera recomputes its state in the late frame, after the game's LateUpdate, so it
// sees the final poses of its targets. A camera whose targets are destroyed keeps its last pose.
#include <cstdint>
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

struct Lens {
    float fieldOfView = 40.0f;  // vertical, degrees
};

struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 40.0f;
};

class VirtualCameraBase : public Behaviour {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Lens lens;

    // The pose of the last late frame, noise included.
    const CameraState& state() const { return state_; }
    // Some brain showed this camera in the last late frame.
    bool isLive() const { return live_; }
    // Orders cameras of equal priority: the camera enabled last has the highest stamp.
    uint64_t activationStamp() const { return activation_stamp_; }

    // Called by the camera service once per late frame; live cameras also read their input.
    void UpdateCamera(const Vector3& worldUp, float deltaTime, bool live);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Computes the pose for this frame and places the camera's own transform there (without noise).
    virtual void UpdateState(const Vector3& worldUp, float deltaTime, bool live) = 0;
    // The state of the pose the transform holds now, plus a noise offset in the camera's own axes.
    void SetStateFromTransform(const Vector3& positionOffset = {}, const Vector3& rotationOffset = {});
    // Rotation looking from `from` at the look-at target (the follow target when there is none), or
    // the transform's own rotation when neither exists or the target sits on the camera.
    Quaternion AimRotation(const Vector3& from, const Vector3& worldUp) const;
    // The target's heading: the angle in degrees about worldUp from the up frame's forward to the
    // target's forward; none when the target faces straight along worldUp.
    static std::optional<float> Heading(const Transform& target, const Vector3& worldUp);
    // Turns the world's up axis onto worldUp.
    static Quaternion UpFrame(const Vector3& worldUp);

private:
    CameraState state_;
    bool live_ = false;
    uint64_t activation_stamp_ = 0;
};

}  // namespace engine
