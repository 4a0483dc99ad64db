#include "app/session_ui.h"

#include "app/session_log.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/vehicle/stunt_lines.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"

namespace app {

namespace Q = QuavGame::Ultilities;
using engine::vehicle::PedalKind;

SessionUi* SessionUi::Create() {
    engine::GameObject* root = engine::GameObject::Create("SessionUi");
    engine::DontDestroyOnLoad(root);
    auto* ui = root->AddComponent<SessionUi>();
    engine::GameObject* camera = engine::GameObject::Create("UICamera", &root->transform());
    ui->camera_ = camera->AddComponent<engine::Camera>();
    ui->camera_->renderType = engine::CameraRenderType::Overlay;
    engine::GameObject* controls = engine::GameObject::Create("DrivingControls", &root->transform());
    for (auto [kind, name] : {std::pair{PedalKind::Gas, "Gas"}, std::pair{PedalKind::Brake, "Brake"},
                              std::pair{PedalKind::SteerLeft, "SteerLeft"}, std::pair{PedalKind::SteerRight, "SteerRight"},
                              std::pair{PedalKind::Handbrake, "Handbrake"}, std::pair{PedalKind::Nitro, "Nitro"}}) {
        auto* pedal = engine::GameObject::Create(name, &controls->transform())->AddComponent<engine::vehicle::UIPedal>();
        pedal->kind = kind;
        ui->pedals_[kind] = pedal;
    }
    controls->SetActive(false);
    ui->controls_ = controls;
    return ui;
}

engine::vehicle::UIPedal* SessionUi::Pedal(PedalKind kind) const {
    auto it = pedals_.find(kind);
    engine::vehicle::UIPedal* pedal = it == pedals_.end() ? nullptr : it->second.get();
    return pedal && pedal->isActiveAndEnabled() ? pedal : nullptr;
}

engine::Camera* SessionUi::cameraUI() const { return camera_.get(); }

engine::Routine SessionUi::ShowBackground(std::function<void()> onDoneLoad, bool withClose, float timeWait,
                                          std::function<void()> onCloseLoad) {
    co_await engine::NextFrame{};
    background_ = true;
    SessionLog::Line("loading screen");
    StartCoroutine(FadeIn(std::move(onDoneLoad)));
    if (withClose) co_await CloseAfter(timeWait, std::move(onCloseLoad));
}

engine::Routine SessionUi::FadeIn(std::function<void()> onDoneLoad) {
    co_await engine::Seconds(kFade);
    if (onDoneLoad) onDoneLoad();
    Q::GameManager::Instance()->isLoading = true;
}

engine::Routine SessionUi::CloseAfter(float timeWait, std::function<void()> onCloseLoad) {
    co_await engine::Seconds(timeWait);
    CloseBackGround();
    co_await engine::Seconds(0.5f);
    if (onCloseLoad) onCloseLoad();
}

void SessionUi::CloseBackGround() {
    if (!background_) return;
    background_ = false;
    StartCoroutine(FadeOut());
}

engine::Routine SessionUi::FadeOut() {
    co_await engine::Seconds(kFade);
    Q::GameManager::Instance()->isLoading = false;
}

engine::Routine SessionUi::ISwitchCanvas(Q::GUITEMPLATE canvas, std::function<void()> onDone) {
    if (canvas != Q::GUITEMPLATE::Home && canvas != Q::GUITEMPLATE::Game) co_return;
    current_ = Q::GUITEMPLATE::Loading;
    controls_->SetActive(false);
    co_await engine::NextFrame{};
    current_ = canvas;
    controls_->SetActive(canvas == Q::GUITEMPLATE::Game);
    SessionLog::Line(canvas == Q::GUITEMPLATE::Home ? "home screen" : "game screen with the driving controls");
    if (onDone) onDone();
}

Q::ICanvasGame* SessionUi::canvasGame() const {
    return current_ == Q::GUITEMPLATE::Game ? const_cast<SessionUi*>(this) : nullptr;
}

Q::ICanvasHome* SessionUi::canvasHome() const {
    return current_ == Q::GUITEMPLATE::Home ? const_cast<SessionUi*>(this) : nullptr;
}

void SessionUi::ShowStunt(const Q::StuntString& stunt) {
    Q::GameManager* flow = Q::GameManager::Instance();
    flow->SetMoney(Q::SaturatingInt(static_cast<double>(flow->Money()) + stunt.money));
    SessionLog::Line("stunt " + stunt.stuntName + " " + std::string(engine::text::Trim(stunt.distance)) + " +" + std::to_string(stunt.money) +
                     " money (" + std::to_string(flow->Money()) + ")");
}

void SessionUi::ShowFinish() { SessionLog::Line("level finished"); }
void SessionUi::ShowFailed() { SessionLog::Line("level failed"); }

void SessionUi::ShowVehicleCrashFis(bool show) {
    if (show) SessionLog::Line("the car is badly damaged: repair offered");
}

}  // namespace app
