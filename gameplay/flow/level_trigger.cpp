#include "gameplay/flow/level_trigger.h"

#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_records.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/world/mini_map_entity.h"

namespace QuavGame::Ultilities {

namespace {

GameSceneData* FreeRoam() { return GameManager::Instance()->gameSceneData.get(); }

// "JUMP CHALLENGE - LEVEL 3" and its kin; empty for a mode without a zone text.
std::string EnteringText(GAMEMODE mode) {
    const char* title = nullptr;
    switch (mode) {
        case GAMEMODE::JumpChalenge: title = "JUMP CHALLENGE - LEVEL "; break;
        case GAMEMODE::MegaStunt: title = "MEGARAMP CHALLENGE - LEVEL "; break;
        case GAMEMODE::Hunting: title = "HUNTING CHALLENGE - LEVEL "; break;
        case GAMEMODE::Highway: title = "HIGHWAY CHALLENGE - LEVEL "; break;
        default: return {};
    }
    return title + std::to_string(LevelRecords::CurrentIndex(mode) + 1);
}

}  // namespace

void LevelTrigger::OnEnable() {
    enableChallenge_ = GameManager::Instance()->onEnableChallenge.Scoped([this](bool show) { EnableChallenge(show); });
}

void LevelTrigger::OnDisable() { enableChallenge_.Reset(); }

void LevelTrigger::Start() {
    zoneEffect = GetComponent<engine::ParticleSystem>();
    miniMapEntity = GetComponent<engine::MiniMapEntity>();
}

void LevelTrigger::EnableChallenge(bool show) {
    if (engine::ParticleSystem* effect = zoneEffect.get()) effect->emissionEnabled = show;
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(show);
    if (engine::MiniMapEntity* entity = miniMapEntity.get()) entity->SetEnabled(show);
}

bool LevelTrigger::IsVehicle(const engine::Collider& other) {
    return LayerNames::IsOn(other.gameObject(), LayerNames::Vehicle);
}

void LevelTrigger::OnTriggerEnter(engine::Collider& other) {
    GameSceneData* freeRoam = FreeRoam();
    if (isShowingUIEnter || closeByForce || GameManager::Instance()->gameMode != GAMEMODE::FreeRoam) return;
    if (freeRoam && (freeRoam->isWinHuntingMode || freeRoam->isLoseHutingMode)) return;
    if (!IsVehicle(other)) return;
    SlowMotion();
    if (IFreeRoamHud* hud = FreeRoamHud()) hud->SetEnteringText(EnteringText(gameMode));
    if (freeRoam) freeRoam->currentLevelTrigger = this;
    isWatingToShow = true;
    isShowingUIEnter = true;
    isInTriggerZone = true;
    StartCoroutine(IShow());
}

void LevelTrigger::SlowMotion() {
    if (hasslowMo) return;
    engine::Time::SetTimeScale(kSlowMotion);
    hasslowMo = true;
}

void LevelTrigger::OnTriggerExit(engine::Collider& other) {
    engine::Time::SetTimeScale(1);
    hasslowMo = false;
    if (!IsVehicle(other)) return;
    isInTriggerZone = false;
    closeByForce = false;
    if (isWatingToShow) isShowingUIEnter = false;
}

engine::Routine LevelTrigger::IShow() {
    co_await engine::RealSeconds(kShowDelay);
    isWatingToShow = false;
    if (!isInTriggerZone) {
        // Driven through before the offer came up: the zone no longer holds the invitation back.
        ClearOffer();
        co_return;
    }
    ShowChoseLevelUI(true);
    co_await IClose();
}

engine::Routine LevelTrigger::IClose() {
    auto left = [this] { return !isInTriggerZone; };
    co_await engine::Until(left);
    co_await engine::RealSeconds(kCloseDelay);
    ShowChoseLevelUI(false);
    ClearOffer();
}

void LevelTrigger::ShowChoseLevelUI(bool show) {
    if (show) {
        if (GameSceneData* freeRoam = FreeRoam()) freeRoam->StopInviteChallenge();
    } else {
        isShowingUIEnter = false;
    }
    if (IFreeRoamHud* hud = FreeRoamHud()) hud->ShowEnteringModeUIChose(show);
}

void LevelTrigger::ClearOffer() {
    if (GameSceneData* freeRoam = FreeRoam(); freeRoam && freeRoam->currentLevelTrigger.get() == this)
        freeRoam->currentLevelTrigger.reset();
}

void LevelTrigger::EnterChalenge(bool invite) {
    engine::Time::SetTimeScale(1);
    hasslowMo = false;
    if (!invite) ForceClose();
    GameManager* flow = GameManager::Instance();
    if (gameMode != GAMEMODE::Hunting)
        if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(false, false);
    flow->isGuiding = false;
    flow->SwitchGameMode(gameMode);
    flow->ChoseGameMode();
}

void LevelTrigger::ForceClose() {
    isShowingUIEnter = false;
    if (isInTriggerZone) closeByForce = true;
    StopAllCoroutines();
    ShowChoseLevelUI(false);
    ClearOffer();
}

void LevelTrigger::CloseChalenge() { ForceClose(); }

}  // namespace QuavGame::Ultilities
