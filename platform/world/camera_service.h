#pragma once
// Drives the virtual cameras and their brains once per frame, in the late frame after the game's
// LateUpdate: every brain picks its live camera, every enabled camera updates (live ones read their
// input), then every brain moves its main camera.
#include <cstdint>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace engine {

class CameraBrain;
class VirtualCameraBase;

class CameraService final : public EngineService {
public:
    // Returns the camera's activation stamp; later registrations get higher stamps.
    uint64_t Register(VirtualCameraBase& camera);
    void Unregister(VirtualCameraBase& camera);
    void Register(CameraBrain& brain);
    void Unregister(CameraBrain& brain);

    // The enabled camera with the highest priority (the one enabled last on a tie), or null.
    VirtualCameraBase* HighestPriorityCamera() const;

    void OnLateFrame() override;

private:
    std::vector<Ref<VirtualCameraBase>> cameras_;
    std::vector<Ref<CameraBrain>> brains_;
    uint64_t next_stamp_ = 0;
};

}  // namespace engine
