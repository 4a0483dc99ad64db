/*
 * Plays the jump challenge's opening as one timed routine: the intro animation and jump text come
 * first, then the text and the cinematic camera go, and the HUD appears last.
 */
#include "gameplay/flow/jump_challenge_game_mode.h"

#include "gameplay/links/gui_manager_link.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace QuavGame::Ultilities {

void JumpChallengeGameMode::StartGameMode() {
    GameModeBase::StartGameMode();
    StartCoroutine(ISequnce());
}

engine::Routine JumpChallengeGameMode::ISequnce() {
    co_await engine::Seconds(kIntroStart);
    if (engine::Animator* intro = animator.get()) intro->SetEnabled(true);
    if (ICanvasGame* hud = GameHud()) hud->ShowGamePopup("ShowJumpText", true);
    co_await engine::Seconds(kJumpText);
    // The HUD is looked up again after each wait, as it may have gone meanwhile.
    if (ICanvasGame* hud = GameHud()) hud->ShowGamePopup("ShowJumpText", false);
    if (engine::GameObject* camera = cinematicVcam.get()) camera->SetActive(false);
    co_await engine::Seconds(kAfterCamera);
    if (ICanvasGame* hud = GameHud()) hud->ShowInitGameGUI(true, true);
}

}  // namespace QuavGame::Ultilities
