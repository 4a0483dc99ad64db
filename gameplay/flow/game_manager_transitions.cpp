// The mode switch and the way from the home scene to free roam.
#include "foundation/core/quav_helper.h"
#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/links/loading_background.h"

namespace QuavGame::Ultilities {

void GameManager::SwitchGameMode(GAMEMODE mode) {
    gameMode = mode;
    if (mode == GAMEMODE::FreeRoam) onEnableChallenge(true);
    if (mode == GAMEMODE::Hunting) onEnableChallenge(false);
}

void GameManager::ToGame(bool fromHome) {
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

engine::Routine GameManager::LoadingToGame() {
    co_await engine::Seconds(0.35f);
    co_await ShowLoadingBackground();
    SoundManager::Instance()->MuteMusic(true, true);
    co_await engine::Seconds(1);
    gameMode = GAMEMODE::FreeRoam;
    onEnableChallenge(true);
    LoadGame(*this, "", [this] { StartCoroutine(IAfterLoadSceneGame()); });
}

void GameManager::ResetGameModeData() {
    stuntStrings.clear();
    isOutStartLevel = false;
}

}  // namespace QuavGame::Ultilities
