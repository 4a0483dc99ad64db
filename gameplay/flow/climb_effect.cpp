#include "gameplay/flow/climb_effect.h"

#include "foundation/settings/game_datas.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/allowed_interstitial.h"
#include "platform/anim/playable_director.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"

namespace QuavGame::Ultilities {

void ClimbEffect::ShowEffect() {
    if (auto* timeline = GetComponent<engine::PlayableDirector>()) timeline->Play();
    GameManager* flow = GameManager::Instance();
    if (!flow->vehicleGift.empty()) {
        SoundManager::Instance()->PlaySound(SoundName::CrowdCheering, AudioSetting::Default, 1);
        // The car driven up keeps its damage: saved before the gift becomes the current car.
        flow->SaveMeshDamage();
        engine::Prefs::SetString(VehicleKeys::Unlock(flow->vehicleGift), "true");
        GameDatas::SetCurrentVehicle(flow->vehicleGift);
        // The prize is given: the next climb offers the next gift car or the power box.
        flow->vehicleGift.clear();
    }
    engine::Ref<engine::GameObject> camera = vcam;
    flow->DelayFucns(
        kCameraDelay, kHomeDelay,
        [camera] {
            if (engine::GameObject* finale = camera.get()) finale->SetActive(true);
        },
        [] {
            ShowAllowedInterstitial("ad_interstitial_vehicleclimbgift");
            GameManager::Instance()->ToHome();
        });
}

}  // namespace QuavGame::Ultilities
