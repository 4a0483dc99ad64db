#pragma once
// The executable's stand-in for the in-game HUD (CanvasGame), on the game canvas until the HUD lands:
// it holds the on-screen driving controls and writes to the session log what a player would see.
// Stunts it shows are paid at once.
#include <map>

#include "gameplay/links/canvas_game_link.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/vehicle/ui_pedal.h"

namespace app {

class SessionHud : public engine::Behaviour, public QuavGame::Ultilities::ICanvasGame {
public:
    // The on-screen control of that kind, or null.
    engine::vehicle::UIPedal* Pedal(engine::vehicle::PedalKind kind) const;

    engine::vehicle::UIPedal* gasPedal() const override { return Pedal(engine::vehicle::PedalKind::Gas); }
    bool isPressingGasButton() const override { return false; }
    bool isShowingWarningTire() const override { return false; }
    bool isShowingStuntUI() const override { return false; }
    bool isSHowingDriftStuntUI() const override { return false; }
    void ShowInitGameGUI(bool, bool) override {}
    void BlockCanvas(bool) override {}
    void ShowStunt(const QuavGame::Ultilities::StuntString& stunt) override;
    void ShowDriftStunt(const QuavGame::Ultilities::StuntString&) override {}
    void ShowTextAnim(int) override {}
    void ShowFinish() override;
    void ShowFailed() override;
    void UpdateTextTotalDistance(float) override {}
    void FinishTutorial() override {}
    void ShowProgessClimb(bool) override {}
    void RestartCheckPointCountDown() override {}
    void FadeNitro(bool) override {}
    void CircleNitro(float, float, float) override {}
    void ShowVehicleCrashFis(bool show) override;

protected:
    void Awake() override;

private:
    std::map<engine::vehicle::PedalKind, engine::Ref<engine::vehicle::UIPedal>> pedals_;
};

}  // namespace app
