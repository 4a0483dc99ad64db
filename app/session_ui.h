#pragma once
// The user interface's stand-in for a session of the game executable, until the UI root and its
// canvases land: it covers scene changes with a loading background (0.75 s fades), switches between
// the home and the game "canvas", holds the game canvas's on-screen driving controls and writes to the
// session log what a player would see on screen. Stunts it shows are paid at once.
#include <functional>
#include <map>

#include "gameplay/links/gui_manager_link.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/vehicle/ui_pedal.h"

namespace app {

class SessionUi : public engine::Behaviour,
                  public QuavGame::Ultilities::IGUIManager,
                  public QuavGame::Ultilities::ICanvasGame,
                  public QuavGame::Ultilities::ICanvasHome {
public:
    static constexpr float kFade = 0.75f;

    // Makes the stand-in with its UI camera and pedals, surviving scene loads.
    static SessionUi* Create();

    // The on-screen control of that kind (present while the game canvas is up), or null.
    engine::vehicle::UIPedal* Pedal(engine::vehicle::PedalKind kind) const;

    // IGUIManager
    engine::Camera* cameraUI() const override;
    engine::Routine ShowBackground(std::function<void()> onDoneLoad, bool withClose, float timeWait,
                                   std::function<void()> onCloseLoad) override;
    void CloseBackGround() override;
    engine::Routine ISwitchCanvas(QuavGame::Ultilities::GUITEMPLATE canvas, std::function<void()> onDone) override;
    void LoadMultiSceneCanvas() override {}
    void ShowNative(bool) override {}
    QuavGame::Ultilities::ICanvasGame* canvasGame() const override;
    QuavGame::Ultilities::ICanvasHome* canvasHome() const override;

    // ICanvasGame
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

    // ICanvasHome
    void ShowInitHomeGUI(bool) override {}
    void ShowGarageHomeGUI(bool, bool) override {}
    void ShowCurrencyGUI(bool) override {}
    void ShowInfoMainGUI(bool) override {}
    void ShowDragPanel(bool) override {}
    void ShowStartGUI(bool) override {}

private:
    engine::Routine FadeIn(std::function<void()> onDoneLoad);
    engine::Routine FadeOut();
    engine::Routine CloseAfter(float timeWait, std::function<void()> onCloseLoad);

    QuavGame::Ultilities::GUITEMPLATE current_ = QuavGame::Ultilities::GUITEMPLATE::Loading;
    bool background_ = false;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::GameObject> controls_;
    std::map<engine::vehicle::PedalKind, engine::Ref<engine::vehicle::UIPedal>> pedals_;
};

}  // namespace app
