#pragma once
// A perspective camera looking along its transform's forward axis (+Z). Screen points are pixels from
// the bottom-left corner of the screen with z the distance in front of the camera along its forward
// axis; viewport points are the same in [0, 1]. A base camera draws its stack of overlay cameras after
// itself, in the order they were appended.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/ray.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

enum class CameraRenderType { Base, Overlay };

class Camera : public Behaviour {
public:
    Camera();

    // The first enabled camera on an active object tagged "MainCamera", or null. Kept between calls:
    // looked for again when a camera is made or enabled, or a tag changes, and checked on each read
    // (a main camera that was disabled, deactivated, destroyed or retagged is not returned).
    static Camera* main();

    // Vertical field of view in degrees, kept within (0, 179].
    float fieldOfView() const { return field_of_view_; }
    void SetFieldOfView(float degrees);
    // Width over height of the screen.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int cullingMask = -1;  // one bit per layer; every layer by default
    float depth = 0;       // base cameras draw in increasing depth
    CameraRenderType renderType = CameraRenderType::Base;
    // What a base camera clears its view to before drawing; overlay cameras keep what is below them.
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0};

    // Overlay cameras drawn on top of this one, in order; destroyed ones read as empty.
    std::vector<Ref<Camera>>& cameraStack() { return camera_stack_; }
    const std::vector<Ref<Camera>>& cameraStack() const { return camera_stack_; }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

protected:
    void OnEnable() override;

private:
    // Half the height and half the width of the view at one unit in front of the camera.
    Vector2 HalfExtentsAtUnitDistance() const;

    float field_of_view_ = 60.0f;
    std::vector<Ref<Camera>> camera_stack_;
};

}  // namespace engine
