#pragma once
// The in-game HUD (CanvasGame) as the gameplay layer calls it: stunt texts, the finish and fail
// sequences, the nitro and distance displays and the HUD's own flags.
#include <string>

#include "gameplay/types/stunt_string.h"
#include "platform/core/routine.h"

namespace engine::vehicle {
class UIPedal;
}

namespace QuavGame::Ultilities {

class ILevelReward;

class ICanvasGame {
public:
    virtual ~ICanvasGame() = default;

    // The HUD's gas pedal, or null when it has none.
    virtual engine::vehicle::UIPedal* gasPedal() const = 0;
    // The gas button is held (the stuck check).
    virtual bool isPressingGasButton() const = 0;
    virtual bool isShowingWarningTire() const = 0;
    virtual bool isShowingStuntUI() const = 0;
    virtual bool isSHowingDriftStuntUI() const = 0;

    virtual void ShowInitGameGUI(bool show, bool init) = 0;
    virtual void BlockCanvas(bool canTouch) = 0;
    // Shows the line and pays its money.
    virtual void ShowStunt(const StuntString& stunt) = 0;
    // The live drift display while a drift lasts.
    virtual void ShowDriftStunt(const StuntString& stunt) = 0;
    // The jump level's count of containers passed.
    virtual void ShowTextAnim(int count) = 0;
    virtual void ShowFinish() = 0;
    virtual void ShowFailed() = 0;
    virtual void UpdateTextTotalDistance(float km) = 0;
    virtual void FinishTutorial() = 0;
    virtual void ShowProgessClimb(bool show) = 0;
    virtual void RestartCheckPointCountDown() = 0;
    virtual void FadeNitro(bool show) = 0;
    virtual void CircleNitro(float from, float to, float duration) = 0;
    virtual void ShowVehicleCrashFis(bool show) = 0;

    // One of the HUD's popup groups (by its popup name) shown or closed.
    virtual void ShowGamePopup(const std::string& popupName, bool show) = 0;
    // Hunting: the score bar reset to 0 of the target, the start animation, the points and time panel
    // (which also lets the hunting timer run), a target's points added (+100 pinata, -100 cactus).
    virtual void ResetFillImageHuntingModePoint(int point) = 0;
    virtual void PlayStartHuntingModeAnim() = 0;
    virtual void ShowHuntingModeUI(bool show) = 0;
    virtual void UpdateTextPointHuntingMode(int point) = 0;
    virtual void PlayFlashEffect() = 0;
    virtual void PlayPinkFlashEffect() = 0;
    // Closes the fail screen (its buttons, then the panel).
    virtual engine::Routine ICloseFailed() = 0;
    // The level reward panel of the finish screen, or null.
    virtual ILevelReward* levelReward() const = 0;
    // The countdowns: tutorial, climb (restarted on each call) and highway.
    virtual void StartTimeTutorial() = 0;
    virtual void StartTimeClimb() = 0;
    virtual void StartCountTimeHighway() = 0;
    // The invitation's countdown bar, from `time` seconds to empty.
    virtual engine::Routine IInviteChallengeCountDown(float time) = 0;
    // The climb's restart-at-checkpoint offer: stopped, or stopped and closed back to free roam.
    virtual void StopCourCheckPoint() = 0;
    virtual void CloseRestartCheckPoint() = 0;
};

}  // namespace QuavGame::Ultilities
