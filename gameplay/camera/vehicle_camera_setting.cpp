#include "gameplay/camera/vehicle_camera_setting.h"

#include "gameplay/links/quality_manager_link.h"
#include "platform/anim/animator.h"
#include "platform/core/time.h"
#include "platform/render/post_processing.h"
#include "platform/world/free_look_camera.h"

namespace QuavGame::Ultilities {

void VehicleCameraSetting::ShakeCamera(float endLength, std::function<void()> onDone, bool isNitro) {
    if (isShaking) {
        if (!isNitro) return;
        StopCoroutine(currentCour);
    }
    Shake(endLength, std::move(onDone));
}

void VehicleCameraSetting::Shake(float endLength, std::function<void()> onDone) {
    currentCour = StartCoroutine(IShake(endLength, std::move(onDone)));
}

engine::Routine VehicleCameraSetting::IShake(float endLength, std::function<void()> onDone) {
    isShaking = true;
    SetNoiseGain(1);
    co_await engine::Seconds(endLength);
    if (onDone) onDone();
    SetNoiseGain(0);
    isShaking = false;
}

void VehicleCameraSetting::SetNoiseGain(float gain) {
    engine::FreeLookCamera* rig = freeLookCamera.get();
    if (!rig) return;
    for (int orbit : {engine::FreeLookCamera::kTopRig, engine::FreeLookCamera::kMiddleRig,
                      engine::FreeLookCamera::kBottomRig})
        rig->GetRigNoise(orbit).amplitudeGain = gain;
}

void VehicleCameraSetting::FireTrigger(const char* name) {
    if (engine::Animator* animator = cameraAnim.get()) animator->SetTrigger(name);
}

void VehicleCameraSetting::ShowNitroEffect(bool show) {
    if (IQualityManager* quality = QualityManagerInstance())
        if (engine::ChromaticAberration* nitro = quality->NitroVolume()) nitro->active = show;
    if (show) FireTrigger("Nitro");
}

void VehicleCameraSetting::ShowZoomInEffect() { FireTrigger("ZoomIn"); }
void VehicleCameraSetting::ShowZoomOutEffect() { FireTrigger("ZoomOut"); }

void VehicleCameraSetting::SetNullTarget() {
    if (engine::FreeLookCamera* rig = freeLookCamera.get()) rig->follow.reset();
}

void VehicleCameraSetting::SetMainCamera(engine::FreeLookCamera* rig) { freeLookCamera = rig; }

void VehicleCameraSetting::RandomTurn() {
    allowTurn = true;
    if (engine::FreeLookCamera* rig = freeLookCamera.get()) rig->recenterToTargetHeading.enabled = false;
}

void VehicleCameraSetting::DisableRandomTurn() {
    allowTurn = false;
    if (engine::FreeLookCamera* rig = freeLookCamera.get()) rig->recenterToTargetHeading.enabled = true;
}

void VehicleCameraSetting::Update() {
    if (!allowTurn) return;
    if (engine::FreeLookCamera* rig = freeLookCamera.get()) {
        rig->xAxis.value -= kTurnSpeed * engine::Time::deltaTime();
        rig->xAxis.Validate();
    }
}

}  // namespace QuavGame::Ultilities
