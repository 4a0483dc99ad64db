#pragma once
// Drives the free-look camera that follows the car: a timed shake, the nitro look, the zoom-in and
// zoom-out animations and a slow automatic turn around the car. Sits on every car template.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class Animator;
class FreeLookCamera;
}  // namespace engine

namespace QuavGame::Ultilities {

class VehicleCameraSetting : public engine::Behaviour {
public:
    static constexpr float kTurnSpeed = 10;  // degrees per second of the automatic turn

    engine::RoutineHandle currentCour;
    engine::Ref<engine::FreeLookCamera> freeLookCamera;
    engine::Ref<engine::Animator> cameraAnim;
    bool isShaking = false;
    bool allowTurn = false;

    // While a shake runs a plain request is ignored; a nitro request replaces the running shake (whose
    // onDone is then never called).
    void ShakeCamera(float endLength, std::function<void()> onDone, bool isNitro);
    void Shake(float endLength, std::function<void()> onDone);
    void ShowNitroEffect(bool show);
    void ShowZoomInEffect();
    void ShowZoomOutEffect();
    void SetNullTarget();
    void SetMainCamera(engine::FreeLookCamera* rig);
    void RandomTurn();
    void DisableRandomTurn();

    void Update() override;

private:
    engine::Routine IShake(float endLength, std::function<void()> onDone);
    void SetNoiseGain(float gain);
    void FireTrigger(const char* name);
};

}  // namespace QuavGame::Ultilities
