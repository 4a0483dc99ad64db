#pragma once
// A free-look rig: the camera rides on a surface of three orbits (top, middle, bottom; each a height
// above the follow target and a radius around it) and aims at its look-at target. The X axis is the
// heading of the camera around the target, in degrees about the world's up (0 puts the camera
// behind a target that faces the world's forward); the Y axis picks the height on the surface,
// 0 the bottom orbit, 0.5 the middle and 1 the top, blending linearly between neighbours.
// While live, the axes follow their input axes ("Mouse X", "Mouse Y"); with recentring on, a spell
// without input brings the heading back behind the target. Each orbit has its own noise, blended
// by the Y axis like the orbits.
// An animator on the rig's object drives the lens: a state value is the field of view.
#include <array>
#include <memory>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/world/axis_state.h"
#include "platform/world/camera_noise.h"
#include "platform/world/virtual_camera_base.h"

namespace engine {

struct Orbit {
    float height = 0;
    float radius = 0;
};

class FreeLookCamera : public VirtualCameraBase {
public:
    static constexpr int kTopRig = 0;
    static constexpr int kMiddleRig = 1;
    static constexpr int kBottomRig = 2;

    FreeLookCamera();

    AxisState xAxis{0, 300, -180, 180, true, "Mouse X"};
    AxisState yAxis{0.5f, 2, 0, 1, false, "Mouse Y"};
    AxisRecentering recenterToTargetHeading;
    std::array<Orbit, 3> orbits{{{4.5f, 1.75f}, {2.5f, 3.0f}, {0.4f, 1.3f}}};  // top, middle, bottom

    // The noise of one orbit (kTopRig, kMiddleRig or kBottomRig); std::out_of_range otherwise.
    CameraNoise& GetRigNoise(int rig);
    // Puts the camera at this pose now: with a follow target the axes are set to the point of the
    // orbit surface nearest to the position. The next update aims at the targets again.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);
    // The animation controller on the rig's object, or null. While its state carries a value, that
    // value is the lens's field of view (the zoom states).
    Animator* animator() const { return GetComponent<Animator>(); }

    // Height and radius on the orbit surface at a Y axis value.
    Orbit OrbitAt(float y) const;
    // Where the axes put the camera, relative to the follow target.
    Vector3 OrbitOffset(float heading, float y, const Vector3& worldUp) const;

protected:
    void UpdateState(const Vector3& worldUp, float deltaTime, bool live) override;

private:
    void UpdateAxes(float deltaTime);
    void Recentre(float deltaTime);
    // The blended noise offsets of the three orbits at the current Y axis value.
    void AdvanceNoise(float deltaTime, Vector3& positionOffset, Vector3& rotationOffset);

    std::array<std::unique_ptr<CameraNoise>, 3> rig_noise_;
    float seconds_without_input_ = 0;
    Vector3 world_up_ = Vector3::up();
};

}  // namespace engine
