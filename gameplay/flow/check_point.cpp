#include "gameplay/flow/check_point.h"

#include <algorithm>

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "platform/world/mini_map_entity.h"

namespace QuavGame::Ultilities {

float CheckPoint::TimeForLevel(int level) {
    if (level < 2) return kFullTime;
    return std::max(kLeastTime, kFullTime - kTimePerLevel * static_cast<float>(level));
}

int CheckPoint::Level() const { return isClimb1 ? GameDatas::CurrentLevelClimb1() : GameDatas::CurrentLevelClimb2(); }

void CheckPoint::Start() {
    const int level = Level();
    time = TimeForLevel(level);
    if (engine::TextMesh* label = text3DTime.get()) label->SetText(engine::text::TimeSpanFormat(time, "m\\:ss"));
    if (engine::TextMesh* label = text3DLevel.get()) label->SetText("LEVEL " + std::to_string(level));
    miniMapEntity = GetComponent<engine::MiniMapEntity>();
}

void CheckPoint::OnEnable() {
    enableChallenge_ = GameManager::Instance()->onEnableChallenge.Scoped([this](bool show) { EnableCheckPoint(show); });
}

void CheckPoint::OnDisable() { enableChallenge_.Reset(); }

void CheckPoint::EnableCheckPoint(bool show) {
    if (engine::MiniMapEntity* entity = miniMapEntity.get()) entity->SetEnabled(show);
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(show);
}

void CheckPoint::OnTriggerEnter(engine::Collider& other) {
    if (!LayerNames::IsOn(other.gameObject(), LayerNames::Vehicle)) return;
    GameSceneData* freeRoam = GameManager::Instance()->gameSceneData.get();
    const int index = transform().GetSiblingIndex();
    if (index == 0) StartClimb();
    if (freeRoam) {
        freeRoam->currentCheckPointSpawnPoint = spawnPoint;
        freeRoam->currentCheckPointIndex = index;
    }
    SoundManager::Instance()->PlaySound(SoundName::CheckPoint, AudioSetting::Default, 1);
    if (ICanvasGame* hud = GameHud()) hud->PlayFlashEffect();
    if (IFreeRoamHud* hud = FreeRoamHud()) hud->PlayCheckPointTextEffect();
    gameObject().SetActive(false);
    if (engine::Transform* group = transform().parent(); group && index + 1 < group->childCount())
        group->GetChild(index + 1)->gameObject().SetActive(true);
}

void CheckPoint::StartClimb() {
    GameManager* flow = GameManager::Instance();
    if (GameSceneData* freeRoam = flow->gameSceneData.get()) freeRoam->firstCheckPointPos = &gameObject();
    flow->currentTimeClimb = time;
    // Which track is climbed, whether or not its intro plays: the prize counts that track's level.
    flow->isClimb1 = isClimb1;
    if (hasIntro) {
        if (ICanvasGame* hud = GameHud()) {
            hud->StartTimeClimb();
            hud->ShowProgessClimb(true);
        }
    } else {
        QuavHelper::LogFB("Level_start_Climb", "Level", std::to_string(Level()));
        hasIntro = true;
        // The intro holds the car in place; the climb's start lets it go.
        if (engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle())
            if (engine::Rigidbody* body = car->rigidbody()) body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(false, false);
        if (IFreeRoamHud* hud = FreeRoamHud()) hud->ShowSkipButton(true);
    }
    flow->SwitchGameMode(GAMEMODE::Climb);
    if (engine::GameObject* timeline = climb.get()) timeline->SetActive(true);
}

}  // namespace QuavGame::Ultilities
