// The nitro boost: 3 s of push, flames and camera shake, then 19 s of cooldown.
#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "gameplay/vehicle/vehicle_upgrade.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/ui_pedal.h"

namespace QuavGame::Ultilities {

namespace {

// The flames of the player's car look.
void ShowNitroFlames(bool show) {
    VehicleUpgrade* look = VehicleUpgrade::Current();
    if (!look) return;
    for (const engine::Ref<engine::GameObject>& flame : look->nitros)
        if (flame) flame->SetActive(show);
}

}  // namespace

// Starts only when no boost is running, the cooldown is over and a charge is left. Despite its
// name, isFinishNitro is true from the start of the boost to the end of the cooldown.
void VehicleStuntDetect::Nitro() {
    GameManager* flow = GameManager::Instance();
    if (isNitro || isFinishNitro || flow->Nitro() <= 0) return;
    ICanvasGame* hud = GameHud();
    // Presses the gas for the player, which also makes Update choose the low drag.
    if (hud)
        if (engine::vehicle::UIPedal* gas = hud->gasPedal(); gas && !gas->pressing) gas->pressing = true;
    flow->SetNitro(flow->Nitro() - 1);
    SoundManager::Instance()->PlaySound(SoundName::NitroBoost, AudioSetting::Default, 1);
    if (hud) hud->FadeNitro(true);
    isNitro = true;
    isFinishNitro = true;
    ShowNitroFlames(true);
    VehicleCameraSetting* camera = GetComponent<VehicleCameraSetting>();
    if (camera) camera->ShowNitroEffect(true);
    if (hud) hud->CircleNitro(1, 0, kNitroSeconds);
    // The shake's callback may run after the car is gone, so it holds a checked Ref instead of a
    // bare this.
    engine::Ref<VehicleStuntDetect> self(this);
    if (camera) {
        // With a camera the end of the shake ends the boost, so INitroEnd gets 0 and does not wait
        // again. Without one the coroutine waits out kNitroSeconds itself.
        camera->ShakeCamera(kNitroSeconds, [self] {
            if (self) self->StartCoroutine(self->INitroEnd(0));
        }, true);
    } else {
        StartCoroutine(INitroEnd(kNitroSeconds));
    }
}

engine::Routine VehicleStuntDetect::INitroEnd(float after) {
    if (after > 0) co_await engine::Seconds(after);
    ShowNitroFlames(false);
    if (auto* camera = GetComponent<VehicleCameraSetting>()) camera->ShowNitroEffect(false);
    // Ends the boost only; isFinishNitro keeps Nitro() blocked until the cooldown below has
    // passed.
    isNitro = false;
    if (ICanvasGame* hud = GameHud()) hud->CircleNitro(0, 1, 20);
    co_await engine::Seconds(kNitroCooldown);
    if (ICanvasGame* hud = GameHud()) hud->FadeNitro(false);
    isFinishNitro = false;
}

}  // namespace QuavGame::Ultilities
