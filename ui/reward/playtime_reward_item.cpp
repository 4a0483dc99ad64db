/*
 * Shows one ladder row and pays it out. Start copies the row at this object's sibling index and
 * fills the labels, then CheckReward sets the state from the ladder, again on each onChangeReward
 * and each later enable. Claimed handles the button press. Progress and claims live in
 * PlaytimeReward, so a rebuilt item recovers its state from there.
 */
#include "ui/reward/playtime_reward_item.h"

#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/prefs.h"
#include "platform/core/text.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/canvas/text_label.h"
#include "ui/root/gui_manager.h"

namespace Q = QuavGame::Ultilities;

namespace {

// The ladder, or null while there is none; never makes one.
PlaytimeReward* Ladder() { return engine::FindObjectOfType<PlaytimeReward>(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Sibling order picks the reward, so reordering the items or adding another sibling before them
// changes which row each one shows and claims.
int PlaytimeRewardItem::Index() const { return transform().GetSiblingIndex(); }

void PlaytimeRewardItem::Start() {
    PlaytimeReward* ladder = Ladder();
    // An item beyond the ladder's end stays unfilled, and started_ stays false.
    if (!ladder || Index() >= static_cast<int>(ladder->rewards.size())) return;
    reward = ladder->rewards[static_cast<size_t>(Index())];
    // Seconds become minutes: 90 gives 1.5.
    Q::SetLabel(timeText, engine::text::Float(reward.timeReward / 60) + " Mins");
    SetActive(vehicle, reward.rewardType == REWARDTYPE::Vehicle);
    SetActive(diamond, reward.rewardType == REWARDTYPE::Diamond);
    SetActive(money, reward.rewardType == REWARDTYPE::Money);
    switch (reward.rewardType) {
        case REWARDTYPE::Vehicle: Q::SetLabel(valueText, reward.vehicle); break;
        case REWARDTYPE::Diamond: Q::SetLabel(valueText, engine::text::Int(reward.diamond)); break;
        case REWARDTYPE::Money: Q::SetLabel(valueText, engine::text::Int(reward.money)); break;
    }
    started_ = true;
    CheckReward();
}

void PlaytimeRewardItem::OnEnable() {
    PlaytimeReward* ladder = Ladder();
    if (!ladder) return;
    changed_ = ladder->onChangeReward.Scoped([this] { CheckReward(); });
    // Before Start has run, the row is not filled yet, and Start would overwrite a "CLAIMED" label
    // with the minutes; Start makes its own check at the end.
    if (started_) CheckReward();
}

void PlaytimeRewardItem::CheckReward() {
    PlaytimeReward* ladder = Ladder();
    if (!ladder) return;
    // Claimed is tested first because a claimed row is also below the index and would otherwise
    // get its button back. A row not yet reached is left as it is.
    if (ladder->CheckClaimed(Index())) {
        ShowClaimed();
    } else if (Index() < ladder->currentRewardIndex) {
        SetActive(claimButton, true);
    }
}

void PlaytimeRewardItem::ShowClaimed() {
    SetActive(claimed, true);
    SetActive(claimButton, false);
    Q::SetLabel(timeText, "CLAIMED");
}

// Pays only a row that is reached and unclaimed. The row is marked before paying, so a second
// press stops at the guard.
void PlaytimeRewardItem::Claimed() {
    PlaytimeReward* ladder = Ladder();
    if (!ladder || ladder->CheckClaimed(Index()) || Index() >= ladder->currentRewardIndex) return;
    ShowClaimed();
    ladder->MarkClaimed(Index());
    Q::GameManager* flow = Q::GameManager::Instance();
    Q::GUIManager* root = Q::UIRoot();
    Q::CanvasMultiScene* shared = root ? root->canvasMultiScene.get() : nullptr;
    // May be null when the shared canvas is gone; the currency is still credited, and only the
    // burst needs the UI root.
    engine::Transform* target = shared ? shared->targetMoney.get() : nullptr;
    switch (reward.rewardType) {
        case REWARDTYPE::Diamond:
            flow->SetDiamond(flow->Diamond() + reward.diamond);
            if (root) root->SpawnDiamondParticleEffect(transform(), target);
            break;
        case REWARDTYPE::Money:
            flow->SetMoney(flow->Money() + reward.money);
            if (root) root->SpawnMoneyParticleEffect(transform(), target);
            break;
        case REWARDTYPE::Vehicle:
            // The car is unlocked by a stored "true" under its unlock key; no currency changes.
            if (!reward.vehicle.empty()) engine::Prefs::SetString(Q::VehicleKeys::Unlock(reward.vehicle), "true");
            break;
    }
}
