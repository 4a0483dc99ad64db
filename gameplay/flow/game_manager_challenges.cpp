// The start of a challenge with its level record, and the ways out of a finished, failed or running one.
#include <string>

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_records.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/links/level_reward_link.h"
#include "gameplay/links/loading_background.h"
#include "platform/core/log.h"
#include "platform/core/owner_bound.h"

namespace QuavGame::Ultilities {

namespace {

constexpr int kCountedStarts = 16;
constexpr const char* kPassEntry = "LEVEL PASSED";

// The start event of a counted challenge mode.
const char* StartEvent(GAMEMODE mode) {
    switch (mode) {
        case GAMEMODE::JumpChalenge: return "Level_start_JumpChalenge";
        case GAMEMODE::MegaStunt: return "Level_start_Megaramp";
        case GAMEMODE::Highway: return "Level_start_Highway";
        case GAMEMODE::Hunting: return "Level_start_Hunting";
        default: return nullptr;
    }
}

}  // namespace

void GameManager::QueuePassEntry() { stuntStrings.emplace_back(kPassEntry, "", currentLevelRequire.prizeMoney); }

void GameManager::ChoseGameMode() {
    ResetTimeScale();
    StartCoroutine(IChoseGameMode());
}

void GameManager::RefuseChallenge() {
    engine::Log::Error("GameManager: the " + Base::EnumName(gameMode) +
                       " challenge has no level records; back to free roam");
    if (gameSceneData) {
        SwitchGameMode(GAMEMODE::FreeRoam);
        if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(true, false);
    } else {
        ToGame(false);
    }
}

engine::Routine GameManager::IChoseGameMode() {
    co_await engine::Seconds(0.5f);
    // An abandoned level's pass entry and stunts never pay into this one.
    ResetGameModeData();
    if (GameDatas::PlayerCount() < kCountedStarts) {
        const int count = GameDatas::PlayerCount() + 1;
        GameDatas::SetPlayerCount(count);
        QuavHelper::LogFB("x_play_start_count_" + std::to_string(count), "mission", Base::EnumName(gameMode));
    }
    const char* startEvent = StartEvent(gameMode);
    if (!startEvent) co_return;
    const LevelRequire* record = LevelRecords::Current(gameMode);
    if (!record) {
        RefuseChallenge();
        co_return;
    }
    QuavHelper::LogFB(startEvent, "Level", std::to_string(LevelRecords::CurrentIndex(gameMode) + 1));
    currentLevelRequire = *record;
    QueuePassEntry();
    if (gameMode != GAMEMODE::Hunting) {
        co_await LoadingToGameMode(currentLevelRequire.sceneName);
        co_return;
    }
    huntingModePoint = 0;
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) freeRoam->SetHuntingTime(currentLevelRequire.time);
    if (ICanvasGame* hud = GameHud()) {
        hud->ResetFillImageHuntingModePoint(currentLevelRequire.point);
        hud->ShowInitGameGUI(false, false);
    }
    std::function<void()> start = engine::OwnerBound<void()>(*this, [this] { StartCoroutine(IStartTutorialHuntingMode()); });
    if (IGUIManager* gui = GUIManagerInstance()) {
        co_await gui->ShowBackground({}, true, 2, start);
    } else {
        start();
    }
}

engine::Routine GameManager::IStartTutorialHuntingMode() {
    if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(true, false);
    co_await engine::Seconds(0.5f);
    if (ICanvasGame* hud = GameHud()) hud->PlayStartHuntingModeAnim();
    co_await engine::Seconds(6.25f);
    if (ICanvasGame* hud = GameHud()) hud->ShowHuntingModeUI(true);
}

void GameManager::ToGameMode(const std::string& sceneName) {
    ResetTimeScale();
    SwitchGameMode(GAMEMODE::Tutorial);
    StartCoroutine(LoadingToGameMode(sceneName));
}

engine::Routine GameManager::LoadingToGameMode(std::string sceneName) {
    co_await engine::Seconds(0.35f);
    co_await ShowLoadingBackground();
    SoundManager::Instance()->MuteMusic(true, true);
    co_await engine::Seconds(0.5f);
    SaveMeshDamage();
    co_await engine::Seconds(0.5f);
    LoadGame(*this, sceneName, [this] { StartCoroutine(IAfterLoadSceneGame()); });
}

void GameManager::RestartGameMode(bool fromFinish) {
    ResetTimeScale();
    StartCoroutine(IDelayLoad(fromFinish));
}

engine::Routine GameManager::IDelayLoad(bool fromFinish) {
    // In free roam only an ended hunt restarts; anything else would leave the player without a HUD.
    if (!fromFinish && gameSceneData) co_return;
    ResetGameModeData();
    IVehicleStuntDetect* car = vehicleStuntDetect.get();
    if (fromFinish) {
        ICanvasGame* hud = GameHud();
        ILevelReward* reward = hud ? hud->levelReward() : nullptr;
        if (car && car->finishShown() && reward) {
            co_await reward->IClose(true, false);
        } else if (hud) {
            co_await hud->ICloseFailed();
        }
    } else {
        if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(false, false);
        co_await engine::Seconds(0.5f);
    }
    QueuePassEntry();
    IFreeRoamChallenges* freeRoam = freeRoamChallenges();
    if (fromFinish && freeRoam && freeRoam->HuntingModeEnded()) {
        freeRoam->ClearHuntingModeEnd();
        if (ICanvasGame* hud = GameHud()) {
            hud->ShowInitGameGUI(true, false);
            hud->ResetFillImageHuntingModePoint(currentLevelRequire.point);
        }
        SwitchGameMode(GAMEMODE::Hunting);
        if (ICanvasGame* hud = GameHud()) hud->ShowHuntingModeUI(true);
    }
    if (!gameSceneData) co_await LoadingToGameMode(currentLevelRequire.sceneName);
}

void GameManager::QuitToFreeRoam() {
    ResetTimeScale();
    StartCoroutine(IWaitDDD());
}

engine::Routine GameManager::IWaitDDD() {
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) {
        freeRoam->SetRandomGameModePos();
        freeRoam->ClearCurrentLevelTrigger();
    }
    ICanvasGame* hud = GameHud();
    IVehicleStuntDetect* car = vehicleStuntDetect.get();
    ILevelReward* reward = hud ? hud->levelReward() : nullptr;
    if (car && car->finishShown() && reward) {
        // The panel's close goes on to free roam itself.
        co_await reward->IClose(false, true);
        co_return;
    }
    if (hud) co_await hud->ICloseFailed();
    ResetGameModeData();
    if (!gameSceneData) {
        ToGame(false);
        co_return;
    }
    if (IFreeRoamChallenges* freeRoam = freeRoamChallenges()) {
        if (freeRoam->HuntingModeEnded())
            if (ICanvasGame* shown = GameHud()) shown->ShowInitGameGUI(true, false);
        freeRoam->ClearHuntingModeEnd();
    }
}

}  // namespace QuavGame::Ultilities
