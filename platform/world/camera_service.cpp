#include "platform/world/camera_service.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/world/camera_brain.h"
#include "platform/world/virtual_camera_base.h"

namespace engine {

uint64_t CameraService::Register(VirtualCameraBase& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.emplace_back(&camera);
    return ++next_stamp_;
}

void CameraService::Unregister(VirtualCameraBase& camera) {
    std::erase_if(cameras_, [&](const Ref<VirtualCameraBase>& c) { return !c || c.get() == &camera; });
}

void CameraService::Register(CameraBrain& brain) {
    if (std::find(brains_.begin(), brains_.end(), &brain) == brains_.end()) brains_.emplace_back(&brain);
}

void CameraService::Unregister(CameraBrain& brain) {
    std::erase_if(brains_, [&](const Ref<CameraBrain>& b) { return !b || b.get() == &brain; });
}

VirtualCameraBase* CameraService::HighestPriorityCamera() const {
    VirtualCameraBase* best = nullptr;
    for (const auto& ref : cameras_) {
        VirtualCameraBase* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activationStamp() > best->activationStamp()))
            best = c;
    }
    return best;
}

void CameraService::OnLateFrame() {
    std::erase_if(brains_, [](const Ref<CameraBrain>& b) { return !b; });
    std::vector<CameraBrain*> brains;
    for (const auto& b : brains_)
        if (b->isActiveAndEnabled()) brains.push_back(b.get());

    std::vector<VirtualCameraBase*> live;
    for (CameraBrain* brain : brains) live.push_back(brain->ChooseLiveCamera());
    const Vector3 worldUp = brains.empty() ? Vector3::up() : brains.front()->worldUp();
    const float deltaTime = Time::deltaTime();

    // Snapshots: a camera update may enable, disable or destroy cameras.
    std::vector<Ref<VirtualCameraBase>> cameras(cameras_.begin(), cameras_.end());
    for (const auto& ref : cameras) {
        VirtualCameraBase* camera = ref.get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        const bool isLive = std::find(live.begin(), live.end(), camera) != live.end();
        camera->UpdateCamera(worldUp, deltaTime, isLive);
    }
    std::vector<Ref<CameraBrain>> alive(brains.begin(), brains.end());
    for (const auto& brain : alive)
        if (brain) brain->ApplyLiveCamera(deltaTime);
}

}  // namespace engine
