// The mode switch and the ways between the home scene, free roam and the level scenes.
#include "foundation/core/quav_helper.h"
#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/links/loading_background.h"
#include "gameplay/links/vehicle_damage_link.h"
#include "platform/core/time.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

// The transitions call this first because their routines wait in game seconds, which would never
// pass if a popup had left the time scale at 0.
void GameManager::ResetTimeScale() {
    if (engine::Time::timeScale() != 1) engine::Time::SetTimeScale(1);
}

// A dynamic_cast of a null pointer gives null, so callers need one test for both no scene
// controller and a controller without challenges.
IFreeRoamChallenges* GameManager::freeRoamChallenges() const {
    return dynamic_cast<IFreeRoamChallenges*>(gameSceneData.get());
}

// Changes the mode in place, without loading a scene. An open invitation is stopped before a
// challenge or a hunt. Only free roam and hunting raise the event, so the other modes keep the
// challenge state that was last set.
void GameManager::SwitchGameMode(GAMEMODE mode) {
    gameMode = mode;
    IFreeRoamChallenges* freeRoam = freeRoamChallenges();
    switch (mode) {
        case GAMEMODE::FreeRoam: onEnableChallenge(true); break;
        case GAMEMODE::JumpChalenge:
        case GAMEMODE::MegaStunt:
        case GAMEMODE::Climb:
            if (freeRoam) freeRoam->StopInviteChallenge();
            break;
        case GAMEMODE::Hunting:
            if (freeRoam) freeRoam->StopInviteChallenge();
            onEnableChallenge(false);
            break;
        case GAMEMODE::Tutorial:
        case GAMEMODE::Highway: break;
    }
}

// fromHome affects only the logging and the hiding of the home panels; the trip itself is the same
// for both callers.
void GameManager::ToGame(bool fromHome) {
    ResetTimeScale();
    if (fromHome) {
        QuavHelper::LogEvent("Home_click_Drive");
        if (IGUIManager* gui = GUIManagerInstance())
            if (ICanvasHome* home = gui->canvasHome()) {
                home->ShowDragPanel(false);
                home->ShowInfoMainGUI(false);
                home->ShowStartGUI(false);
                home->ShowCurrencyGUI(false);
            }
    }
    StartCoroutine(LoadingToGame());
}

// Covers the screen before muting and loading. LoadGame's callback runs after the car has spawned,
// so the arrival sequence finds it in place.
engine::Routine GameManager::LoadingToGame() {
    co_await engine::Seconds(0.35f);
    co_await ShowLoadingBackground();
    SoundManager::Instance()->MuteMusic(true, true);
    co_await engine::Seconds(1);
    // Set before the load, so objects that start with the new scene already read free roam.
    gameMode = GAMEMODE::FreeRoam;
    onEnableChallenge(true);
    LoadGame(*this, "", [this] { StartCoroutine(IAfterLoadSceneGame()); });
}

// Clears the hunt, the pending unlock and the level's running flag while their scene is still
// loaded. fakeSpin is handed on as initToCustomize, so when it is set the player arrives in the
// garage view.
void GameManager::ToHome() {
    ResetTimeScale();
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) freeRoam->ClearHuntingModeEnd();
    potentialUnlockVehicle.clear();
    if (GameModeBase* level = gameModeBase.get()) level->isInGameMode = false;
    StartCoroutine(LoadingToHome(false, fakeSpin));
    QuavHelper::LogEvent("screen_garage");
}

void GameManager::ToHomeInitCustomize() {
    ResetTimeScale();
    StartCoroutine(LoadingToHome(false, true));
}

void GameManager::ToGarageVehicleUnlock() {
    ResetTimeScale();
    // The popup and the level trigger belong to the free-roam scene, so they are cleaned up before
    // the trip unloads it.
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) {
        freeRoam->CloseVehicleUnlockPopup();
        freeRoam->StopExist();
        freeRoam->ClearCurrentLevelTrigger();
    }
    isGuiding = false;
    StartCoroutine(LoadingToHome(false, true));
}

// With init set there is no drive to leave, so hiding the HUD, muting and saving damage are
// skipped.
engine::Routine GameManager::LoadingToHome(bool init, bool initToCustomize) {
    if (!init) {
        if (IGUIManager* gui = GUIManagerInstance()) gui->ShowSettingPanelOnly(false);
        if (ICanvasGame* hud = GameHud()) {
            hud->ShowGamePopup("GameButtons", false);
            // The mode can still be hunting at this point; IAfterLoadSceneHome resets it only
            // after the load.
            if (gameMode == GAMEMODE::Hunting) hud->ShowHuntingModeUI(false);
        }
    }
    co_await engine::Seconds(0.5f);
    co_await ShowLoadingBackground();
    if (!init) SoundManager::Instance()->MuteMusic(true, true);
    co_await engine::Seconds(1);
    // Must come before LoadHome: the damage is read from the player's car, which the scene change
    // takes away.
    if (!init) SaveMeshDamage();
    LoadHome(*this, [this, init, initToCustomize] { StartCoroutine(IAfterLoadSceneHome(init, initToCustomize, true)); });
}

void GameManager::BackToFreeRoam() {
    ResetTimeScale();
    if (GameModeBase* level = gameModeBase.get()) level->isInGameMode = false;
    StartCoroutine(IWait2());
}

// Gives the HUD half a second to close, then takes the normal route to the game, which reloads the
// free-roam scene and so brings a new car.
engine::Routine GameManager::IWait2() {
    if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(false, false);
    co_await engine::Seconds(0.5f);
    ToGame(false);
}

void GameManager::ResetGameModeData() {
    stuntStrings.clear();
    isOutStartLevel = false;
}

// Without an active car or its damage component there is nothing to save, and the trip goes on.
void GameManager::SaveMeshDamage() {
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    if (auto* damage = car ? car->GetComponent<IVehicleDamage>() : nullptr) damage->SaveMeshDamage();
}

}  // namespace QuavGame::Ultilities
