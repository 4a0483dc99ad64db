#pragma once
// A user interface for the gameplay tests: the UI root, the HUD and the home canvas in one component
// that records every call, shows the loading background without fades and answers the HUD's flags
// as the test sets them.
#include <functional>
#include <string>

#include "gameplay/links/gui_manager_link.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "tests/gameplay/support/fake_canvases.h"

namespace gameplay_test {

class FakeUi : public FakeCanvases, public Q::IGUIManager {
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
    bool background = false;

    engine::Camera* cameraUI() const override { return camera.get(); }
    engine::Routine ShowBackground(std::function<void()> onDoneLoad, bool withClose, float timeWait,
                                   std::function<void()> onCloseLoad) override {
        calls.push_back("ShowBackground");
        background = true;
        if (onDoneLoad) onDoneLoad();
        if (!withClose) co_return;
        co_await engine::Seconds(timeWait);
        CloseBackGround();
        co_await engine::Seconds(0.5f);
        if (onCloseLoad) onCloseLoad();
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
    void ShowSettingPanelOnly(bool show) override {
        calls.push_back(show ? "ShowSettingPanelOnly true" : "ShowSettingPanelOnly false");
    }
    Q::ICanvasGame* canvasGame() const override {
        return current == Q::GUITEMPLATE::Game ? const_cast<FakeUi*>(this) : nullptr;
    }
    Q::ICanvasHome* canvasHome() const override {
        return current == Q::GUITEMPLATE::Home ? const_cast<FakeUi*>(this) : nullptr;
    }
};

}  // namespace gameplay_test
