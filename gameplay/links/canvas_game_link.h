#pragma once
// The in-game HUD (CanvasGame) as the gameplay layer calls it: stunt texts, the finish and fail
// sequences, the nitro, distance and damage displays and the HUD's own flags.
#include "gameplay/types/stunt_string.h"

namespace engine::vehicle {
class UIPedal;
}

namespace QuavGame::Ultilities {

class DamageIndicator;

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
    // The car-damage widget, or null when the HUD has none.
    virtual DamageIndicator* damageWidget() const = 0;
    virtual void ShowWarnineOneTire(bool show) = 0;
    virtual void ZoomFixButton(bool show) = 0;
    // The highway level's own health, 0 to 1.
    virtual void UpdateDamageHighway(float value) = 0;
};

}  // namespace QuavGame::Ultilities
