// The commands behind the game HUD's buttons: challenge zones and invitations, respawns, nitro, stuck
// recovery, repairs and the tutorial's play and claim.
#include <string>

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/allowed_interstitial.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/links/ads_manager_link.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/links/vehicle_damage_link.h"
#include "platform/core/owner_bound.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_damage.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

namespace {

// A balance of exactly 2000 is enough and leaves 0, since the check in
// RepairCurrentVehicleAdsFixMoney refuses only smaller amounts.
constexpr int kRepairPrice = 2000;
constexpr int kTutorialPrize = 1500;
constexpr float kRestuckSeconds = 0.25f;
constexpr const char* kItem = "default";

// Reads the mode at the moment of the call, so the popup events carry the mode the player was in
// when the button was pressed.
std::string ModeName() { return Base::EnumName(GameManager::Instance()->gameMode); }

}  // namespace

// The challenge commands go through freeRoamChallenges(), which is null when the current scene
// controller does not offer that interface; the press then does nothing.
void GameManager::EnterChalenge() {
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) freeRoam->EnterCurrentChallenge();
}

void GameManager::CloseChalenge() {
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) freeRoam->CloseCurrentChallenge();
}

void GameManager::EnterInviteChallenge() {
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) freeRoam->EnterInviteChallenge();
}

void GameManager::CloseInviteChallenge() {
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) freeRoam->CloseInviteChallenge();
}

// Uses the scene controller itself rather than the challenge interface, so a respawn needs nothing
// more than a GameSceneData.
void GameManager::RepostionVehicle() {
    if (GameSceneData* freeRoam = gameSceneData.get()) freeRoam->RePostionVehicleToRandomSpawnPos({}, false);
}

void GameManager::RestartAtCheckPont() {
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) freeRoam->RePostionVehicleToCheckPoint();
}

void GameManager::CloseRestartAtCheckPoint() {
    if (ICanvasGame* hud = GameHud()) hud->CloseRestartCheckPoint();
}

// The raised count is stored before it is logged, so the first press on a stored 0 logs 1. A press
// counts even when there is no car component to boost.
void GameManager::NitroBoost() {
    const int count = GameDatas::NitroPressCount() + 1;
    GameDatas::SetNitroPressCount(count);
    QuavHelper::LogFB("No2_button_ads", "Count", std::to_string(count));
    if (IVehicleStuntDetect* car = vehicleStuntDetect.get()) car->Nitro();
}

void GameManager::RestuckVehicle() {
    if (IVehicleStuntDetect* car = vehicleStuntDetect.get()) car->RequestRecovery(kRestuckSeconds);
}

// The HUD's damage marks are reset whether or not a car is present. Body and wheels are repaired
// by separate components, and a null car turns both lookups into null, so each step is skipped on
// its own.
void GameManager::RepairCurrentVehicle() {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (ICanvasGame* hud = GameHud()) hud->ResetDamageVisual();
    if (auto* damage = car ? car->GetComponent<IVehicleDamage>() : nullptr) damage->Repair();
    if (auto* wheels = car ? car->GetComponent<engine::vehicle::CarDamage>() : nullptr) wheels->RepairWHeel();
}

// With everything unlocked the repair is immediate and no ad is asked for. Otherwise it depends on
// the ad's outcome, and without an ads manager nothing is repaired.
void GameManager::RepairCurrentVehicleAds() {
    if (DataManager::Instance()->unlockAll) {
        RepairCurrentVehicle();
        return;
    }
    if (Base::Ads::IAdsManager* ads = AdsManagerInstance())
        ads->ShowVideoReward(engine::OwnerBound<void(Base::Ads::AdEvent, Base::Ads::AdType)>(
                                 *this,
                                 [this](Base::Ads::AdEvent event, Base::Ads::AdType) {
                                     // Any other event of the ad leaves the car as it is.
                                     if (event == Base::Ads::AdEvent::ShowSuccess) RepairCurrentVehicle();
                                 }),
                             "ad_videoreward_repairvehicle", kItem);
}

void GameManager::RepairCurrentVehicleAdsFix() {
    QuavHelper::LogFB("x_popup_crash_video", "Mission", ModeName());
    RepairCurrentVehicleAds();
}

// Logged before the balance is checked, so the event counts presses, not purchases. With 2500 the
// player keeps 500; with 1999 the method returns and neither money nor car changes.
void GameManager::RepairCurrentVehicleAdsFixMoney() {
    QuavHelper::LogFB("x_popup_crash_money", "Mission", ModeName());
    if (Money() < kRepairPrice) return;
    SetMoney(Money() - kRepairPrice);
    RepairCurrentVehicle();
}

// The mode is logged before ToHome starts the trip, because the home sequence sets the mode back
// to free roam.
void GameManager::CloseVehicleFix() {
    QuavHelper::LogFB("x_popup_crash_x", "Mission", ModeName());
    ShowAllowedInterstitial("ad_interstitial_closevehiclefix");
    if (ICanvasGame* hud = GameHud()) hud->ShowVehicleCrashFis(false);
    ToHome();
}

// Hides the welcome panel, then calls the level's CustomFucn half a second later; in the tutorial
// level that plays the intro. The level is looked up when the delay ends, so one that has gone by
// then is skipped.
void GameManager::Tutorial() {
    QuavHelper::LogEvent("screen_play_tutorial");
    if (ICanvasGame* hud = GameHud()) hud->ShowGamePopup("WelcomePanel", false);
    DelayFucn(*this, 0.5f, [this] {
        if (GameModeBase* level = gameModeBase.get()) level->CustomFucn();
    });
}

void GameManager::ClaimTutorial() {
    QuavHelper::LogEvent("screen_claim_tutorial");
    if (ICanvasGame* hud = GameHud()) hud->ShowGamePopup("ClaimTutorial", false);
    DelayFucn(*this, 0.25f, [this] {
        // The balance is read when the delay ends, not at the press, so money earned in between is
        // kept: 400 becomes 1900. The prize is stored before the trip home begins.
        SetMoney(Money() + kTutorialPrize);
        ToHome();
    });
}

}  // namespace QuavGame::Ultilities
