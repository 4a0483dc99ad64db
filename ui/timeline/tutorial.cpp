/*
 * Turns the switching of timeline objects into calls on the HUD, the game flow, the sounds and the
 * car's look. The components keep no reference to these targets but look them up on each switch,
 * so they also work when a target was replaced in between.
 */
#include "ui/timeline/tutorial.h"

#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/vehicle/vehicle_upgrade.h"
#include "ui/canvas/canvas_game.h"
#include "gameplay/links/gui_manager_link.h"
#include "ui/home/home_scene_data.h"

namespace Q = QuavGame::Ultilities;

void Tutorial::Show(bool show) const {
    auto* hud = dynamic_cast<Q::CanvasGame*>(Q::GameHud());
    if (!hud) return;
    // There is no default case: a value outside the enumerators shows nothing.
    switch (textType) {
        case TextType::Tutorial: hud->ShowTextTutorial(show); return;
        case TextType::CollectMoney: hud->ShowTextCollectMoneyTutorial(show); return;
        case TextType::Three: hud->ShowThreeText(show); return;
        case TextType::Two: hud->ShowTwoText(show); return;
        case TextType::One: hud->ShowOneText(show); return;
    }
}

namespace QuavGame::Ultilities {

void EffectTimeLineActive::OnEnable() {
    GameManager::Instance()->fakeSpin = true;
    SoundManager::Instance()->PlaySound(SoundName::TireSkid, AudioSetting::Default, 1);
    if (VehicleUpgrade* look = VehicleUpgrade::Current()) look->ShowSmokeParticle(true);
}

void EffectTimeLineActive::OnDisable() {
    // Also runs while the scene is torn down: the flow and the car may be gone.
    if (auto* flow = engine::FindObjectOfType<GameManager>()) flow->fakeSpin = false;
    if (VehicleUpgrade* look = VehicleUpgrade::Current()) look->ShowSmokeParticle(false);
}

void EffectTimeLineActive2::OnEnable() {
    if (auto* home = HomeScene()) home->PlayEngineSound();
}

}  // namespace QuavGame::Ultilities
