#pragma once
// The game HUD's displays that free roam drives beyond ICanvasGame: the challenge invitation and the
// zones' entering texts, the hunting timer, the climb progress, the checkpoint text, the minimap's
// neighbours in the top-left corner, the unlock-by-distance notice and the tutorial's money count.
// The game canvas implements it beside ICanvasGame.
#include <string>

#include "gameplay/links/gui_manager_link.h"
#include "gameplay/types/game_enums.h"
#include "platform/core/routine.h"

namespace QuavGame::Ultilities {

class IFreeRoamHud {
public:
    virtual ~IFreeRoamHud() = default;

    // A popup of the game canvas closed on real time (time may be slowed).
    virtual void CloseGamePopupIgnoreTimeScale(const std::string& popupName) = 0;

    virtual void ChangeSpriteMode(GAMEMODE gamemode) = 0;
    virtual void SetTextInviteChallenge(const std::string& challengText, const std::string& totalLevelText) = 0;
    virtual void SetEnteringText(const std::string& text) = 0;
    virtual void ShowEnteringModeUIChose(bool show) = 0;
    virtual void ShowCancleMission(bool show) = 0;
    // Starts the invitation's countdown on the HUD (it ends when its fill has drained over `time`
    // seconds, or with the HUD) and hands back its run to wait for.
    virtual engine::RoutineHandle RunInviteChallengeCountDown(float time) = 0;

    virtual void UpdateTimeHuntingMode(float time) = 0;

    virtual void UpdateFillClimb(float percent) = 0;
    virtual void ShowSkipButton(bool show) = 0;
    virtual void PlayCheckPointTextEffect() = 0;

    virtual void ShowTopLeftGroup(bool show) = 0;
    virtual void SetVehicleUnlockText(int count) = 0;

    virtual int currentMoneyTutorialCount() const = 0;
    virtual int maxMoneyTutorialCount() const = 0;
    // Sets the tutorial's money count and shows it.
    virtual void UpdateTextMoneyTutorial(int money, int max) = 0;
};

// The game HUD as free roam drives it, or null while there is none.
inline IFreeRoamHud* FreeRoamHud() { return dynamic_cast<IFreeRoamHud*>(GameHud()); }

}  // namespace QuavGame::Ultilities
