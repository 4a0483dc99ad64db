/*
 * Runs the win screen: it turns the finished level's stunts into reward lines, adds up their money
 * and pays it when the screen closes. Enabling the object logs the win, advances the level record,
 * adds the mode's bonus to the shared stunt list and starts the showing. That routine takes stunts
 * off the list one by one, and each line adds to levelTotalPassedMoney. IClose stops the showing,
 * slides the lines out, pays the total once and returns to free roam when asked.
 */
#include "ui/canvas/level_reward.h"

#include <cmath>
#include <string>

#include "foundation/core/quav_helper.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_mode_base.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/jump_challenge_game_mode.h"
#include "gameplay/flow/level_records.h"
#include "gameplay/links/ads_link.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/vehicle/stunt_lines.h"
#include "platform/anim/ui_particle_burst.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/popup/popup_names.h"
#include "ui/popup_manager.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

constexpr int kMoneyPerContainer = 100;
constexpr int kMoneyPerHealth = 5;
constexpr float kScreenMargin = 100;

// A line without that child, or whose child has no text, is left as it is.
void SetChildText(engine::GameObject& line, int child, std::string text) {
    if (line.transform().childCount() <= child) return;
    if (auto* label = line.transform().GetChild(child)->GetComponent<engine::Text>()) label->SetText(std::move(text));
}

float HalfHeight(engine::GameObject& line) { return engine::RectTransformOf(line).sizeDelta().y / 2; }
float HalfWidth(engine::GameObject& line) { return engine::RectTransformOf(line).sizeDelta().x / 2; }

// The level-win event of the mode, with its stored level counted from 1.
void LogWin(GAMEMODE mode, const char* event) {
    // Called before LevelRecords::Advance, so the event names the level just won and not the next
    // one.
    QuavHelper::LogFB(event, "Level", std::to_string(LevelRecords::CurrentIndex(mode) + 1));
}

}  // namespace

void LevelReward::OnEnable() {
    GameManager* flow = GameManager::Instance();
    flow->levelTotalPassedMoney = 0;
    // Each enabling is a new win with its own payment, which IClose makes once.
    unpaid_ = true;
    if (VehicleCameraSetting* camera = flow->currentCameraSetting.get()) camera->RandomTurn();
    const GAMEMODE mode = flow->gameMode;
    if (mode == GAMEMODE::MegaStunt) LogWin(mode, "Level_win_Megaramp");
    if (mode == GAMEMODE::JumpChalenge) LogWin(mode, "Level_win_JumpChalenge");
    if (mode == GAMEMODE::JumpChalenge) {
        const JumpChallengeGameMode* level = flow->jumpChallengeGameMode.get();
        const int total = level ? level->totalContainer : 0;
        // Passing 7 containers adds a line worth 700. The product is taken in double so that it
        // saturates rather than overflows.
        flow->stuntStrings.emplace_back("PASS " + engine::text::Int(flow->containerPass) + "/" + engine::text::Int(total),
                                        "", SaturatingInt(static_cast<double>(flow->containerPass) * kMoneyPerContainer));
    } else if (mode == GAMEMODE::Highway) {
        const GameModeBase* level = flow->gameModeBase.get();
        const float health = level ? level->gameModeHeath : 0;
        // The health left is paid per point: 80 shows as 80% and is worth 400.
        flow->stuntStrings.emplace_back("DAMGAGE : " + engine::text::Int(SaturatingInt(health)) + "%", "",
                                        SaturatingInt(static_cast<double>(health) * kMoneyPerHealth));
    }
    if (mode == GAMEMODE::Highway || mode == GAMEMODE::MegaStunt || mode == GAMEMODE::JumpChalenge)
        LevelRecords::Advance(mode);
    IFreeRoamChallenges* freeRoam = flow->freeRoamChallenges();
    // A hunting win is recognised by its end mark rather than by the current game mode.
    if (freeRoam && freeRoam->HuntingModeEnded()) {
        LogWin(GAMEMODE::Hunting, "Level_win_Hunting");
        LevelRecords::Advance(GAMEMODE::Hunting);
    }
    ShowReward();
}

void LevelReward::OnDisable() {
    if (VehicleCameraSetting* camera = GameManager::Instance()->currentCameraSetting.get()) camera->DisableRandomTurn();
}

void LevelReward::ShowReward() {
    currentCount = 0;
    // An earlier showing is stopped first, or two routines would take stunts from the same list
    // and share the slot counter.
    StopCoroutine(showing_);
    showing_ = StartCoroutine(IShowReward());
}

// Shows a line, waits 0.3 seconds, switches on the line's last child and goes on until the list is
// empty or kMaxLines is reached. Stunts beyond that limit are neither shown nor added to the
// total. The finish button comes last, so it appears only when the showing ran to its end.
engine::Routine LevelReward::IShowReward() {
    co_await engine::Seconds(0.5f);
    if (engine::UIParticleBurst* particles = finishParticle.get()) particles->Play();
    GameManager* flow = GameManager::Instance();
    while (true) {
        co_await engine::Seconds(0.5f);
        if (flow->stuntStrings.empty()) break;
        // Held as a reference because the line may be destroyed during the wait; it is checked
        // again afterwards.
        engine::Ref<engine::GameObject> shown = ShowLine();
        co_await engine::Seconds(0.3f);
        if (engine::GameObject* line = shown.get(); line && line->transform().childCount() > 0)
            line->transform().GetChild(line->transform().childCount() - 1)->gameObject().SetActive(true);
        co_await engine::Seconds(0.5f);
        if (flow->stuntStrings.empty() || currentCount >= kMaxLines) break;
    }
    co_await engine::Seconds(1);
    PopupManager::Popup().ShowPopup(PopupGame::FinishButton);
}

// The list must not be empty. The money joins the total only once the line has been created.
engine::GameObject* LevelReward::ShowLine() {
    GameManager* flow = GameManager::Instance();
    const StuntString next = flow->stuntStrings.front();
    flow->stuntStrings.pop_front();
    engine::GameObject* line = engine::Instantiate(itemRewardTemplate, &transform());
    if (!line) return nullptr;
    line->SetActive(true);
    rewarItems.emplace_back(line);
    SetChildText(*line, 0, next.stuntName + " " + next.distance);
    SetChildText(*line, 1, std::string("+").append(engine::text::Int(next.money)));
    flow->levelTotalPassedMoney = SaturatingInt(static_cast<double>(flow->levelTotalPassedMoney) + next.money);
    const int slot = currentCount++;
    // With no position for this slot the line stays where it was created, but its money still
    // counts.
    engine::Transform* target = slot < static_cast<int>(itemPos.size()) ? itemPos[static_cast<size_t>(slot)].get() : nullptr;
    if (!target) return line;
    // Starts the line below the screen: 80 high on a screen of 1080 gives 40 - 540 - 100 = -600,
    // under the bottom edge at -540.
    const float below = HalfHeight(*line) - static_cast<float>(engine::Screen::height() / 2) - kScreenMargin;
    line->transform().SetLocalPosition({target->localPosition().x, below, 0});
    engine::Ref<engine::GameObject> landed(line);
    // The line slides to its slot, scales to kLandScale on arrival and then returns to normal
    // size.
    engine::Tweens::LocalMove(line->transform(), target->localPosition(), kSlide)
        .SetId(GUIManager::kBlockingTweenId)
        .OnComplete(*line, [landed] {
            engine::Transform& at = landed->transform();
            engine::Tweens::Scale(at, kLandScale, kSlide).OnComplete(*landed, [landed] {
                engine::Tweens::Scale(landed->transform(), 1.0f, kSlide);
            });
        });
    return line;
}

engine::Routine LevelReward::IClose(bool restart, bool quit) {
    // Closing ends the showing: no line comes in, or is paid, after this.
    StopCoroutine(showing_);
    if (IAdsManager* ads = AdsManagerInstance()) ads->HideMrec();
    PopupManager::Popup().ClosePopup(PopupGame::FinishButton);
    co_await engine::Seconds(0.25f);
    // A copy: another close running at the same time empties the list while this one waits.
    const std::vector<engine::Ref<engine::GameObject>> lines = rewarItems;
    for (const auto& shown : lines) {
        engine::GameObject* line = shown.get();
        // Another close may already have destroyed this line.
        if (!line) continue;
        const float right = HalfWidth(*line) + static_cast<float>(engine::Screen::width() / 2) + kScreenMargin;
        const engine::Vector3 at = line->transform().localPosition();
        engine::Ref<engine::GameObject> leaving(line);
        engine::Tweens::LocalMove(line->transform(), {right, at.y, at.z}, kSlide)
            .SetId(GUIManager::kBlockingTweenId)
            .OnComplete(*line, [leaving] { engine::Destroy(leaving.get()); });
        // The short wait makes the lines leave one after another.
        co_await engine::Seconds(0.15f);
    }
    GameManager* flow = GameManager::Instance();
    // The payment below reads levelTotalPassedMoney after this call, so it relies on the reset
    // leaving that total alone.
    flow->ResetGameModeData();
    rewarItems.clear();
    // A plain close returns to free roam here, a quit does so half a second after the popup
    // closes, and a restart alone does not do so at all.
    if (!restart && !quit) ToFreeRoam();
    // Two closes can overlap in the waits above, and the flag lets only the first to arrive pay.
    if (unpaid_) {
        unpaid_ = false;
        flow->SetMoney(SaturatingInt(static_cast<double>(flow->Money()) + flow->levelTotalPassedMoney));
    }
    PopupManager::Popup().ClosePopup(PopupGame::FinishLevel);
    if (!quit) co_return;
    co_await engine::Seconds(0.5f);
    ToFreeRoam();
}

void LevelReward::ToFreeRoam() {
    GameManager* flow = GameManager::Instance();
    // Without free-roam scene data the game has to be entered through ToGame; otherwise only an
    // ended hunt needs tidying up.
    if (!flow->gameSceneData) {
        flow->ToGame(false);
        return;
    }
    IFreeRoamChallenges* freeRoam = flow->freeRoamChallenges();
    if (!freeRoam || !freeRoam->HuntingModeEnded()) return;
    if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(true, false);
    // Cleared last, since the mark is what lets this method act; a second call then returns early
    // and the next win is not taken for a hunting win.
    freeRoam->ClearHuntingModeEnd();
}

}  // namespace QuavGame::Ultilities
