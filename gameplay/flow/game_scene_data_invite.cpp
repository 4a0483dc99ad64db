// The challenge zones' places and the timed challenge invitation.
#include <cmath>

#include "foundation/core/enum_names.h"
#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_records.h"
#include "gameplay/flow/level_trigger.h"
#include "gameplay/links/allowed_interstitial.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

namespace QuavGame::Ultilities {

namespace {

constexpr const char* kInvitePopup = "ChallengeInvite";
constexpr float kInviteStepWait = 0.5f;

// The invitation's title for a zone's mode; null for a mode without one.
const char* InviteTitle(GAMEMODE mode) {
    switch (mode) {
        case GAMEMODE::JumpChalenge: return "JUMP CHALLENEGE";
        case GAMEMODE::MegaStunt: return "MEGARAMP CHALLENEGE";
        case GAMEMODE::Hunting: return "HUNTING CHALLENEGE";
        case GAMEMODE::Highway: return "HIGHWAY CHALLENEGE";
        // For such a mode the caller sets no text and does not look up its level records.
        default: return nullptr;
    }
}

}  // namespace

float GameSceneData::TimeShowPopUp() {
    const float stored = GameDatas::TimeShowPopUp();
    // A bad value is replaced in the store too, so a stored 0 becomes 60 once and later reads
    // return here. A wait of 0 would let IPopupInviteShow() restart itself without a pause while
    // an invitation is not allowed.
    if (std::isfinite(stored) && stored > 0) return stored;
    GameDatas::SetTimeShowPopUp(kDefaultTimeShowPopUp);
    return kDefaultTimeShowPopUp;
}

// Null both for an index outside the list and for an entry that is empty or destroyed, so callers
// need a single test.
LevelTrigger* GameSceneData::Zone(int index) const {
    return index >= 0 && index < static_cast<int>(allLevelTriggers.size()) ? allLevelTriggers[static_cast<size_t>(index)].get()
                                                                          : nullptr;
}

engine::Vector3 GameSceneData::ZonePos(int index) const {
    const LevelTrigger* zone = Zone(index);
    return zone ? zone->transform().position() : engine::Vector3{};
}

// The index is the zone's place in allLevelTriggers: 0 jump, 1 mega-ramp, 2 hunting. Reordering
// that list would swap the positions returned here.
engine::Vector3 GameSceneData::JumpPos() const { return ZonePos(0); }
engine::Vector3 GameSceneData::MegaPos() const { return ZonePos(1); }
engine::Vector3 GameSceneData::HuntingPos() const { return ZonePos(2); }

void GameSceneData::SetRandomGameModePos() {
    const int count = static_cast<int>(randomPoint.size());
    if (count == 0) return;
    // Four zones need four distinct points; with fewer, points are shared rather than drawn for ever.
    const bool distinct = count >= 4;
    // Same order as allLevelTriggers, so the pick at index n belongs to zone n.
    int* picks[] = {&jumpRandom, &megaRandom, &huntingRandom, &highwayRandom};
    engine::Random& random = engine::Random::Global();
    for (int zone = 0; zone < 4; ++zone) {
        int pick = random.Range(0, count);
        for (int earlier = 0; distinct && earlier < zone; ++earlier)
            if (*picks[earlier] == pick) {
                // A clash draws again and sets earlier to -1, which the loop's ++ turns into 0, so
                // the new number is compared with the earlier picks from the start. With 2 and 4
                // taken, a draw of 4 clashes with the second pick, and a redraw of 2 is then still
                // caught by the first.
                pick = random.Range(0, count);
                earlier = -1;
            }
        *picks[zone] = pick;
        LevelTrigger* trigger = Zone(zone);
        engine::GameObject* point = randomPoint[static_cast<size_t>(pick)].get();
        if (trigger && point) trigger->transform().SetPosition(point->transform().position());
    }
}

void GameSceneData::InviteChallengeCheck() {
    // The running cycle is stopped first; otherwise two of them would wait side by side and both
    // show invitations.
    StopCoroutine(inviteCour);
    inviteCour = StartCoroutine(IPopupInviteShow());
}

void GameSceneData::StopInviteCycle() { StopCoroutine(inviteCour); }

void GameSceneData::StopInviteChallenge() {
    if (!isShowingInvite) return;
    StopInviteCycle();
    if (IFreeRoamHud* hud = FreeRoamHud()) hud->CloseGamePopupIgnoreTimeScale(kInvitePopup);
    InviteChallengeCheck();
}

engine::Routine GameSceneData::IPopupInviteShow() {
    co_await engine::Seconds(TimeShowPopUp());
    GameManager* flow = GameManager::Instance();
    const ICanvasGame* game = GameHud();
    // When one of these holds, the turn is skipped and the full wait begins again, rather than the
    // invitation being shown as soon as the state clears. A zone that is already current blocks
    // the turn too, since the invitation would overwrite it.
    if (flow->isLoading || flow->gameMode != GAMEMODE::FreeRoam || currentLevelTrigger || isWinHuntingMode ||
        isLoseHutingMode || (game && game->isShowingWarningTire()) || flow->isGuiding || allLevelTriggers.empty()) {
        InviteChallengeCheck();
        co_return;
    }
    const int pick = engine::Random::Global().Range(0, static_cast<int>(allLevelTriggers.size()));
    LevelTrigger* zone = Zone(pick);
    if (!zone) {
        InviteChallengeCheck();
        co_return;
    }
    // Set before the popup opens, because EnterInviteChallenge() and CloseInviteChallenge() take
    // the zone from here.
    currentLevelTrigger = zone;
    const GAMEMODE mode = zone->gameMode;
    const std::string modeName = Base::EnumName(mode);
    IFreeRoamHud* hud = FreeRoamHud();
    if (hud) {
        hud->ChangeSpriteMode(mode);
        // The stored index counts from 0 and the text from 1: index 2 of 10 levels reads "Level
        // 3/10".
        if (const char* title = InviteTitle(mode))
            hud->SetTextInviteChallenge(title, "Level " + std::to_string(LevelRecords::CurrentIndex(mode) + 1) + "/" +
                                                   std::to_string(LevelRecords::Of(mode)->size()));
    }
    QuavHelper::LogFB("Popup_challenge_show", "ChallengeName", modeName);
    if (ICanvasGame* game = GameHud()) game->ShowGamePopup(kInvitePopup, true);
    isShowingInvite = true;
    co_await engine::Seconds(kInviteStepWait);
    // The HUD is fetched anew after each wait, as it may have gone meanwhile. Join holds this
    // routine until the countdown has finished.
    if (IFreeRoamHud* live = FreeRoamHud()) co_await engine::Join{live->RunInviteChallengeCountDown(kInviteCountDown)};
    co_await engine::Seconds(kInviteStepWait);
    // Reached when the invitation runs out unanswered: accepting or closing it stops this routine
    // first.
    if (IFreeRoamHud* live = FreeRoamHud()) live->CloseGamePopupIgnoreTimeScale(kInvitePopup);
    isShowingInvite = false;
    co_await engine::Seconds(kInviteStepWait);
    InviteChallengeCheck();
    QuavHelper::LogEvent("Popup_challenge_autoClose");
    ShowAllowedInterstitial("ad_interstitial_autoclosepopup");
    currentLevelTrigger.reset();
}

void GameSceneData::EnterInviteChallenge() {
    LevelTrigger* zone = currentLevelTrigger.get();
    if (!zone) return;
    inviteGamemode = zone->gameMode;
    QuavHelper::LogEvent("Popup_challenge_accpect");
    StopInviteCycle();
    if (IFreeRoamHud* hud = FreeRoamHud()) hud->CloseGamePopupIgnoreTimeScale(kInvitePopup);
    InviteChallengeCheck();
    // True marks an entry by invitation; EnterCurrentChallenge() passes false.
    zone->EnterChalenge(true);
}

void GameSceneData::EnterCurrentChallenge() {
    if (LevelTrigger* zone = currentLevelTrigger.get()) zone->EnterChalenge(false);
}

void GameSceneData::CloseCurrentChallenge() {
    if (LevelTrigger* zone = currentLevelTrigger.get()) zone->CloseChalenge();
}

void GameSceneData::CloseInviteChallenge() {
    const LevelTrigger* zone = currentLevelTrigger.get();
    // Logged before the zone is released, since the mode's name comes from it; without a zone the
    // name is empty.
    QuavHelper::LogFB("Popup_challenge_giveup", "ChallengeName", zone ? Base::EnumName(zone->gameMode) : std::string());
    StopInviteCycle();
    if (IFreeRoamHud* hud = FreeRoamHud()) hud->CloseGamePopupIgnoreTimeScale(kInvitePopup);
    isShowingInvite = false;
    // A zone left set here would make the following turns of IPopupInviteShow() skip their
    // invitation.
    currentLevelTrigger.reset();
    InviteChallengeCheck();
    ShowAllowedInterstitial("ad_interstitial_closepopup");
}

}  // namespace QuavGame::Ultilities
