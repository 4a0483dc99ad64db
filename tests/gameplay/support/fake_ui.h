#pragma once
// A user interface for the gameplay tests: the UI root, the HUD and the home canvas in one component
// that records every call, shows the loading background without fades and answers the HUD's flags
// as the test sets them.
#include <functional>
#include <string>
#include <vector>

#include "gameplay/links/gui_manager_link.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/vehicle/ui_pedal.h"

namespace gameplay_test {

namespace Q = QuavGame::Ultilities;

class FakeUi : public engine::Behaviour, public Q::IGUIManager, public Q::ICanvasGame, public Q::ICanvasHome {
public:
    static FakeUi* Create(Q::GUITEMPLATE canvas = Q::GUITEMPLATE::Game) {
        engine::GameObject* root = engine::GameObject::Create("FakeUi");
        engine::DontDestroyOnLoad(root);
        auto* ui = root->AddComponent<FakeUi>();
        ui->camera = engine::GameObject::Create("UICamera", &root->transform())->AddComponent<engine::Camera>();
        ui->gas = engine::GameObject::Create("Gas", &root->transform())->AddComponent<engine::vehicle::UIPedal>();
        ui->current = canvas;
        return ui;
    }

    Q::GUITEMPLATE current = Q::GUITEMPLATE::Loading;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::vehicle::UIPedal> gas;
    bool pressingGasButton = false;
    bool warningTire = false;
    bool background = false;
    std::vector<std::string> calls;
    std::vector<Q::StuntString> shown;

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    engine::Camera* cameraUI() const override { return camera.get(); }
    engine::Routine ShowBackground(std::function<void()> onDoneLoad, bool, float, std::function<void()>) override {
        calls.push_back("ShowBackground");
        background = true;
        if (onDoneLoad) onDoneLoad();
        co_return;
    }
    void CloseBackGround() override {
        calls.push_back("CloseBackGround");
        background = false;
    }
    engine::Routine ISwitchCanvas(Q::GUITEMPLATE canvas, std::function<void()> onDone) override {
        calls.push_back("ISwitchCanvas " + Base::EnumName(canvas));
        current = canvas;
        if (onDone) onDone();
        co_return;
    }
    void LoadMultiSceneCanvas() override { calls.push_back("LoadMultiSceneCanvas"); }
    void ShowNative(bool show) override { calls.push_back(show ? "ShowNative true" : "ShowNative false"); }
    Q::ICanvasGame* canvasGame() const override {
        return current == Q::GUITEMPLATE::Game ? const_cast<FakeUi*>(this) : nullptr;
    }
    Q::ICanvasHome* canvasHome() const override {
        return current == Q::GUITEMPLATE::Home ? const_cast<FakeUi*>(this) : nullptr;
    }

    engine::vehicle::UIPedal* gasPedal() const override { return gas.get(); }
    bool isPressingGasButton() const override { return pressingGasButton; }
    bool isShowingWarningTire() const override { return warningTire; }
    bool isShowingStuntUI() const override { return false; }
    bool isSHowingDriftStuntUI() const override { return false; }
    void ShowInitGameGUI(bool show, bool) override { calls.push_back(show ? "ShowInitGameGUI true" : "ShowInitGameGUI false"); }
    void BlockCanvas(bool canTouch) override { calls.push_back(canTouch ? "BlockCanvas true" : "BlockCanvas false"); }
    void ShowStunt(const Q::StuntString& stunt) override { shown.push_back(stunt); }
    void ShowDriftStunt(const Q::StuntString&) override { calls.push_back("ShowDriftStunt"); }
    void ShowTextAnim(int count) override { calls.push_back("ShowTextAnim " + std::to_string(count)); }
    void ShowFinish() override { calls.push_back("ShowFinish"); }
    void ShowFailed() override { calls.push_back("ShowFailed"); }
    void UpdateTextTotalDistance(float) override {}
    void FinishTutorial() override { calls.push_back("FinishTutorial"); }
    void ShowProgessClimb(bool) override {}
    void RestartCheckPointCountDown() override { calls.push_back("RestartCheckPointCountDown"); }
    void FadeNitro(bool show) override { calls.push_back(show ? "FadeNitro true" : "FadeNitro false"); }
    void CircleNitro(float, float, float) override {}
    void ShowVehicleCrashFis(bool) override { calls.push_back("ShowVehicleCrashFis"); }

    void ShowInitHomeGUI(bool) override { calls.push_back("ShowInitHomeGUI"); }
    void ShowGarageHomeGUI(bool, bool) override { calls.push_back("ShowGarageHomeGUI"); }
    void ShowCurrencyGUI(bool) override {}
    void ShowInfoMainGUI(bool) override {}
    void ShowDragPanel(bool) override {}
    void ShowStartGUI(bool) override {}
};

}  // namespace gameplay_test
