// The canvas switches and the shared canvas.
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

engine::Routine GUIManager::Joining(engine::RoutineHandle started) { co_await engine::Join{started}; }

void GUIManager::SwitchCanvas(GUITEMPLATE canvas, std::function<void()> onDone) {
    ISwitchCanvas(canvas, std::move(onDone));
}

engine::Routine GUIManager::ISwitchCanvas(GUITEMPLATE canvas, std::function<void()> onDone) {
    // Only the latest switch makes its canvas: one still loading stops, without calling back.
    StopCoroutine(switching_);
    switching_ = StartCoroutine(SwitchCanvasOnRoot(canvas, std::move(onDone)));
    return Joining(switching_);
}

engine::Routine GUIManager::SwitchCanvasOnRoot(GUITEMPLATE canvas, std::function<void()> onDone) {
    canvas_home_.reset();
    canvas_game_.reset();
    currentGUI = canvas;
    if (canvas != GUITEMPLATE::Home && canvas != GUITEMPLATE::Game) co_return;
    // Either switch releases both canvases, so a second home canvas never piles up on the first.
    HomeCanvas.ReleaseInstance(homeCanvas.get());
    GameCanvas.ReleaseInstance(gameCanvas.get());
    homeCanvas.reset();
    gameCanvas.reset();
    // Its canvas is gone: popup calls until the new one is there find no engine.
    currentPopupGUI.reset();

    const bool home = canvas == GUITEMPLATE::Home;
    engine::Ref<engine::GameObject>& made = home ? homeCanvas : gameCanvas;
    auto created = [this, &made](engine::GameObject& instance) {
        made = &instance;
        RenderThroughCameraUI(instance);
    };
    co_await (home ? HomeCanvas : GameCanvas).InstantiateAsync(transform(), created);
    engine::GameObject* instance = made.get();
    if (!instance) co_return;
    if (home) {
        canvas_home_ = instance->GetComponent<ICanvasHome>();
    } else {
        canvas_game_ = instance->GetComponent<ICanvasGame>();
    }
    currentPopupGUI = instance->GetComponent<PopupGUI>();
    if (onDone) onDone();
}

void GUIManager::ShowSettingPanelOnly(bool show) {
    if (CanvasMultiScene* shared = canvasMultiScene.get()) shared->ShowSettingPanelOnly(show);
}

void GUIManager::LoadMultiSceneCanvas() {
    // Two loads in a row make one shared canvas: the one still loading stops.
    StopCoroutine(loadingMultiScene_);
    loadingMultiScene_ = StartCoroutine(ILoadMultiSceneCanvas());
}

engine::Routine GUIManager::ILoadMultiSceneCanvas() {
    MultiSceneCanvas.ReleaseInstance(multiSceneCanvas.get());
    multiSceneCanvas.reset();
    canvasMultiScene.reset();
    popupGUIMultiScene.reset();
    auto created = [this](engine::GameObject& instance) {
        multiSceneCanvas = &instance;
        RenderThroughCameraUI(instance);
    };
    co_await MultiSceneCanvas.InstantiateAsync(transform(), created);
    engine::GameObject* instance = multiSceneCanvas.get();
    if (!instance) co_return;
    canvasMultiScene = instance->GetComponent<CanvasMultiScene>();
    popupGUIMultiScene = instance->GetComponent<PopupGUI>();
}

void GUIManager::RenderThroughCameraUI(engine::GameObject& instance) const {
    if (auto* canvas = instance.GetComponent<engine::Canvas>()) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera_ui_;
    }
}

float GUIManager::SafeAreaOffsetVertical() const {
    return canvasMultiScene ? canvasMultiScene->SafeAreaOffsetVertical() : 0.0f;
}

float GUIManager::SafeAreaOffsetHorizontal() const {
    return canvasMultiScene ? canvasMultiScene->SafeAreaOffsetHorizontal() : 0.0f;
}

}  // namespace QuavGame::Ultilities
