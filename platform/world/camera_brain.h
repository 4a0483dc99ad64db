#pragma once
// Sits on the main camera's object and shows the live virtual camera through it: each late frame
// it takes the highest-priority enabled virtual camera as live and moves its own transform and
// camera lens to that camera's state. A change of live camera blends from where the main camera
// was over blendTime seconds (ease in and out); the first camera, or a blend time of 0, cuts.
// When the live camera is disabled or destroyed, the next one takes over at the following frame.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"
#include "platform/world/virtual_camera_base.h"

namespace engine {

class CameraBrain : public Behaviour {
public:
    // When set, its up axis is the world's up for every virtual camera (orbits, aiming).
    Ref<Transform> worldUpOverride;
    float blendTime = 2.0f;

    // The camera shown since the last late frame, or null when there is none.
    VirtualCameraBase* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blending_; }
    Vector3 worldUp() const;

    // Called by the camera service in the late frame.
    VirtualCameraBase* ChooseLiveCamera();
    void ApplyLiveCamera(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const CameraState& state);

    Ref<VirtualCameraBase> active_;
    bool had_camera_ = false;  // some camera was shown before: a change of camera blends
    bool blending_ = false;
    float blend_elapsed_ = 0;
    CameraState blend_from_;
};

}  // namespace engine
